// The little dragon who waits on the map beside the next level.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace orbwright {

class LevelButton;

class MapMascot : public Component {
public:
    // Goes to the side of `button` that has the most room, and faces it. Hides when there is no button.
    void StandBeside(const Ref<LevelButton>& button, std::span<const Ref<LevelButton>> allButtons) const;
};

}  // namespace orbwright
