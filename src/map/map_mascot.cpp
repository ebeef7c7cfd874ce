/*
 * Places the mascot at whichever of six fixed offsets around a level button lies farthest from its
 * nearest neighbouring button.
 */
#include "map/map_mascot.h"

#include <limits>

#include "engine/engine.h"
#include "map/buttons/level_button.h"

namespace orbwright {
namespace {

// From the button to the middle of the dragon.
constexpr std::array<Vec2, 6> kSides{{{-165, 20}, {165, 20}, {-125, 135}, {125, 135}, {-135, -110}, {135, -110}}};

}  // namespace

void MapMascot::StandBeside(const Ref<LevelButton>& button, std::span<const Ref<LevelButton>> allButtons) const {
    Self().SetActive(static_cast<bool>(button));
    if (!button) return;
    const auto placeOf = [this](const Ref<LevelButton>& of) {
        return Self().Parent()->WorldToLocal(of->Self().Position());
    };
    // The distance to the nearest other button; with no others, the largest float.
    const auto roomAt = [&](Vec2 side) {
        float room = std::numeric_limits<float>::max();
        for (const Ref<LevelButton>& other : allButtons) {
            if (other != button) room = std::min(room, glm::distance(placeOf(button) + side, placeOf(other)));
        }
        return room;
    };
    // On a tie the first entry wins, so a lone button gets {-165, 20}.
    const Vec2 side = std::ranges::max(kSides, {}, roomAt);
    Self().SetLocalPosition(placeOf(button) + side);
    // Mirrored on the right: x = 165 gives a scale of -1.
    Self().SetScale(Vec2(side.x < 0 ? 1 : -1, 1));
}

}  // namespace orbwright
