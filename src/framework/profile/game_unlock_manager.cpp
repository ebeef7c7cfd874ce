/*
 * Tells whether a side game is open to the player at this moment. The answer is worked out anew at
 * each call from the level reached, the configuration and stored records, so nothing is kept here
 * that could go stale.
 */
#include "framework/profile/game_unlock_manager.h"

#include "features/pass_card/pass_card_system.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/stored/daily_records.h"

namespace orbwright {

bool GameUnlockManager::GetGameUnlock(UnlockGameType type) const {
    const int level = Player().ReachedLevel();
    const ThanksgivingData& season = Config().awards.ThanksData;
    switch (type) {
        // The comparison is strict: with an unlock level of 10, the game opens at 11.
        case UnlockGameType::spin: return level > GameplayConstants::spinUnlock;
        case UnlockGameType::slot: return level > slotUnlock;
        // The one case that passes over the level read above and leaves the decision to
        // PassCardSystem.
        case UnlockGameType::passCar: return PassCardSystem::IsUnlock() && PassCardSystem::IsOpen();
        case UnlockGameType::freeCoins:
            return level > GameplayConstants::freeCoinsUnlock && !PlayerPrefsTool::GetCurrentDayData().IsGot;
        case UnlockGameType::rank: return level > GameplayConstants::rankUnlockLevel;
        case UnlockGameType::thanks:
            return DateUtil::InPeriodOrNot(season.OpenTime, season.CloseTime) &&
                   level > GameplayConstants::ThanksOpenLevel;
        case UnlockGameType::city: return level > GameplayConstants::cityTitleLevel;
    }
    return false;
}

}  // namespace orbwright
