// What a player could see of the running game. Rectangles and points are design pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/control.h"

namespace orbwright {

class Popup;

// Between the engine's screen points, from the bottom left, and the playtest's.
constexpr Vec2 FlipY(Vec2 point) { return {point.x, kDesignSize.y - point.y}; }

struct ControlInfo {
    Ref<Control> control;
    std::string label;
    Box rect;
    // Where a tap reaches it.
    Vec2 point{0};

    std::string Handler() const;
    bool Answers(std::string_view nameLabelOrHandler) const;
};

// Topmost first, without those that something covers.
std::vector<ControlInfo> VisibleControls();
std::vector<std::string> VisibleTexts();

// Both variants of the hub go by one name.
std::string SceneName();
std::vector<Ref<Popup>> OpenPopups();
// No load or cover is pending.
bool IsSceneSettled();
// The player can do something.
bool IsPlayable(const std::vector<ControlInfo>& controls);
// Null outside a level.
JsonText LevelState();

}  // namespace orbwright
