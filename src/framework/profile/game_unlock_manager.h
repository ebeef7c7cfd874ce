// Which side features are open to the player now.
#pragma once

#include "engine/core/shared_state.h"
#include "framework/config/gameplay_constants.h"

namespace orbwright {

enum class UnlockGameType { spin, slot, passCar, freeCoins, rank, thanks, city };

class GameUnlockManager {
public:
    static GameUnlockManager& GetInstanse() { return Shared<GameUnlockManager>(); }

    bool GetGameUnlock(UnlockGameType type) const;

    // No player gets this far; the playtest moves the gate to reach the slot machine.
    int slotUnlock = GameplayConstants::slotUnlock;
};

}  // namespace orbwright
