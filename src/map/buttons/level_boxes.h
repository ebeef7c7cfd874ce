// The goal boxes and surprise boxes that stand on level buttons.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace orbwright {

// How a box is shown: dropping in, or already standing.
enum class BoxState { Null, Play, PlayToEnd };

class BoxAnimCtrl : public Component {
public:
    void Bind(Fields& fields) override;

    void PlayAnim() const;
    void PlayToEnd() const;

protected:
    explicit BoxAnimCtrl(std::string_view appearState) : state(appearState) {}

private:
    std::string_view state;
    Ref<Animator> _anim;
};

class GoalBoxAnimCtrl : public BoxAnimCtrl {
public:
    GoalBoxAnimCtrl() : BoxAnimCtrl("Sfx_KP_UI_build_bxtc") {}
};

class surpriseBoxAnimCtrl : public BoxAnimCtrl {
public:
    surpriseBoxAnimCtrl() : BoxAnimCtrl("Sfx_KP_UI_build_bxtc1") {}
};

// A button's place for one box, which is made when it is first needed.
class BoxStand {
public:
    // Asking again restarts nothing, and never cuts a drop short.
    void Show(std::string_view boxTemplate, const Ref<Object>& place, BoxState wanted);
    void Hide() const;
    bool IsShown() const { return box && box->IsActiveSelf(); }

    // The box does not come back until the stand is reset.
    void Remove();
    void Reset();

private:
    Ref<Object> box;
    BoxState state = BoxState::Null;
    bool alreadyMade = false;
};

}  // namespace orbwright
