// The timed reward track: each first win earns a key, and keys reach stages that each have a free and a VIP reward.
#pragma once

#include "framework/config/pass_card_configuration.h"
#include "framework/events.h"
#include "framework/lifecycle/modules.h"

namespace orbwright {

class PassCardSystem : public Proxy<PassCardSystem> {
public:
    void OnAwake() override { EventManager::RegisterListener<LevelUp>(*this); }
    void OnInit() override;
    void OnDestroy() override { EventManager::UnregisterListener<LevelUp>(*this); }
    void HandleEvent(const LevelUp& event);

    static bool IsUnlock();
    // When the pass period began, or 0. On the first level of the pass, asking begins it.
    static TimeStamp GetUnlockTime();
    // The card in force, or null.
    static const PassCard* GetPassCard();
    // The seconds that are left of it.
    static TimeStamp GetSurplusTime();
    // When it ends: the start of the pass and the days of every card up to it. 0 without one.
    static TimeStamp GetEndTime();
    static bool IsOpen() { return GetSurplusTime() > 0; }

    // Stages count from 1, and these are about the card in force.
    static bool IsCompleteFreeStage(int stage);
    static bool IsCompleteVipStage(int stage);
    static void SetFreeStageComplete(int stage);
    static void SetVipStageComplete(int stage);
    static int GetStageKeyCountByStage(int stage);
    static bool CanGiveAward() { return GetCurrentAwardStage(GetPassCard()) > 0; }

    // The first reached stage with an unclaimed reward, or -1.
    static int GetCurrentAwardStage(const PassCard* card);
    // The first stage that is not reached yet, or else the last.
    static int GetCurrentStage(const PassCard* card);

    // Keys that the hub has not shown flying in yet.
    int CurrViewAddKeyCount = 0;

private:
    int _currKeyCount = 0;
};

}  // namespace orbwright
