// Changes the scene behind an animated cover, which takes all input while it lasts.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class Transition : public Component {
public:
    static void LoadLevel(std::string_view level);
    static bool IsRunning();

    void StartFade(std::string_view level);

private:
    Routine Fade(std::string level);

    // Each transition has its own, so two at once cannot strand one.
    Ref<Object> canvasObject;
};

// A transition that a popup's template sets up.
class ScreenTransition : public Component {
public:
    void Bind(Fields& fields) override;
    void PerformTransition() const { Transition::LoadLevel(Scene); }

    std::string Scene = "<Insert scene name>";
};

}  // namespace orbwright
