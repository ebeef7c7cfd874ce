/*
 * Settles an attempt's boosters at its end and looks up temporary counts without adding map
 * entries.
 */
#include "rules/battle_system.h"

#include "engine/core/device/store.h"
#include "framework/rewards/item_key.h"

namespace orbwright {

void BattleSystem::EndBattle() {
    ReadyBoosterBubbleDate& ready = battleData.ReadyBoosterBubble;
    // The flag is cleared as it is read, so a second call adds nothing.
    if (std::exchange(ready.InUse, false)) Store().AddInt(ItemKey::Of(ready.BubbleType), 1);
    tempStimulateItemDic.clear();
}

int BattleSystem::GetTempCount(PurchasableBoosterBubbleType type) const {
    const auto entry = tempStimulateItemDic.find(type);
    return entry != tempStimulateItemDic.end() ? entry->second : 0;
}

}  // namespace orbwright
