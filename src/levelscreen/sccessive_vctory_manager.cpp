/*
 * Keeps the day's win streak and its milestone flags in the store. Reading and setting the streak
 * both begin with GetSccessiveVctoryDay, which clears streak and flags when the last reset lies on
 * another day. The static queries read the flags without that check, so they answer for the day of
 * the last such call.
 */
#include "levelscreen/sccessive_vctory_manager.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"

namespace orbwright {
namespace {

// The stored words differ from the function names: "Level5IsClaim" at 1 means that milestone 5 was
// reached, "Level5IsComplete" that its reward was taken.
std::string ReachedKey(int milestone) { return fmt::format("Level{0}IsClaim", milestone); }
std::string TakenKey(int milestone) { return fmt::format("Level{0}IsComplete", milestone); }
std::string VipTakenKey(int milestone) { return fmt::format("Level{0}VipIsComplete", milestone); }

}  // namespace

int SccessiveVctoryManager::GetSccessiveVctory() {
    GetSccessiveVctoryDay();
    sccessiveVctoryNum = Store().GetInt(GameplayConstants::SccessiveVctoryKey);
    return sccessiveVctoryNum;
}

void SccessiveVctoryManager::SetSccessiveVctory(int streak) {
    GetSccessiveVctoryDay();
    sccessiveVctoryNum = streak;
    // Needs levelList in rising order, as it stops at the first milestone out of reach. A streak
    // of 10 on a fresh day flags 5 and 10 and leaves 30 as effectLevel; a loss after that skips
    // both flagged ones and still points to 30.
    for (const int milestone : levelList) {
        if (GetSccessiveVctoryLevelIsClaim(milestone) != 0) continue;
        if (streak < milestone) {
            effectLevel = milestone;
            break;
        }
        Store().SetInt(ReachedKey(milestone), 1);
        isComplete = milestone;
    }
    Store().SetInt(GameplayConstants::SccessiveVctoryKey, streak);
}

void SccessiveVctoryManager::AddWin() { SetSccessiveVctory(SaturatingAdd(GetSccessiveVctory(), 1)); }

int SccessiveVctoryManager::GetSccessiveVctoryLevelIsClaim(int milestone) {
    return Store().GetInt(ReachedKey(milestone));
}

bool SccessiveVctoryManager::GetIsClaim() {
    return std::ranges::any_of(levelList, [](int milestone) {
        return GetSccessiveVctoryLevelIsClaim(milestone) > 0 && Store().GetInt(TakenKey(milestone)) <= 0;
    });
}

std::string SccessiveVctoryManager::getNowToNextDay12AM() {
    const int left = TimeHelper::SecondsToMidnight();
    // The parts are not padded: 3725 seconds give "1:2:5".
    return fmt::format("{0}:{1}:{2}", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                       left % kSecondsPerMinute);
}

void SccessiveVctoryManager::GetSccessiveVctoryDay() {
    const int lastReset = Store().GetInt(GameplayConstants::SccessiveVctoryTimeNumKey);
    if (TimeHelper::DayOfSecond(lastReset) == TimeHelper::GetTimeDay()) return;
    Store().SetInt(GameplayConstants::SccessiveVctoryTimeNumKey, TimeHelper::GetTimeSecond());
    sccessiveVctoryNum = 0;
    Store().SetInt(GameplayConstants::SccessiveVctoryKey, 0);
    for (const int milestone : levelList) {
        for (const auto keyOf : {ReachedKey, TakenKey, VipTakenKey}) Store().SetInt(keyOf(milestone), 0);
    }
}

}  // namespace orbwright
