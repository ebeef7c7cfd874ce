// The current attempt at a level, and the boosters that the player holds for it alone.
#pragma once

#include <map>

#include "framework/lifecycle/modules.h"
#include "framework/profile/battle_data.h"

namespace orbwright {

class BattleSystem : public Proxy<BattleSystem> {
public:
    void StartBattle(int level, float startTime, int maxStep) { battleData.ReStart(level, startTime, maxStep); }
    // Puts a booster that was readied but never fired back in the stock, once, and forgets the temporary ones.
    void EndBattle();

    void SetTempStimulateItem(PurchasableBoosterBubbleType type, int addNum) {
        tempStimulateItemDic[type] = std::max(0, GetTempCount(type) + addNum);
    }
    int GetTempCount(PurchasableBoosterBubbleType type) const;

    BattleData battleData;
    // A temporary booster is owed at the next level's start.
    bool IsTempStimulateItem = false;

private:
    std::map<PurchasableBoosterBubbleType, int> tempStimulateItemDic;
};

inline BattleData& Battle() { return BattleSystem::Instance().battleData; }

}  // namespace orbwright
