// Changes the scene behind an animated cover, which takes all input while it lasts.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orbwright {

class Transition : public Component {
public:
    static constexpr float kUsualDuration = 0.5F;

    // The cover's clips set its timing and look, whatever the duration and colour.
    static void LoadLevel(std::string_view level, float duration = kUsualDuration, Color fadeColor = kBlack);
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
    void PerformTransition() const { Transition::LoadLevel(Scene, Duration, Color); }

    std::string Scene = "<Insert scene name>";
    float Duration = Transition::kUsualDuration;
    engine::Color Color = kBlack;
};

}  // namespace orbwright
