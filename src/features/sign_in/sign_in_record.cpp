/*
 * Reads and writes the calendar's store entries and decides from them which button can sign, which
 * reward set applies and which box is due. TakeCycleSet comes first, as it may reset the cycle
 * count that CanSign compares with; the total that Sign returns then goes to OwedBox. Sign and
 * PayBox write their marks before they give anything.
 */
#include "features/sign_in/sign_in_record.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"

namespace orbwright::SignInRecord {

std::string DayKey(int day) { return fmt::format("sign_day_{}", day); }

std::string StepBoxKey(int signNum) { return fmt::format("sign_step_box_{}", signNum); }

int SignMark(int day) { return Store().GetInt(DayKey(day)); }

bool IsSignedToday() { return SignMark(TimeHelper::GetTimeDay()) != 0; }

DayState StateOfDay(int index, int signs, int mark) {
    if (mark == 0) return index < signs ? DayState::Claimed : index == signs ? DayState::Claimable : DayState::Locked;
    // Today's sign is the last one counted.
    const int today = signs - 1;
    // With 3 signs and mark 1, buttons 0 to 2 are claimed and button 3 stays locked until another
    // day.
    if (index < today || (index == today && mark == 1)) return DayState::Claimed;
    return DayState::Locked;
}

const AwardCfg& TakeCycleSet(int day, std::span<const AwardCfg> sets) {
    // A full cycle stays on show for the rest of its seventh day, because that day is marked.
    if (Store().GetInt(kSevenTotalKey) == kCycleDays && SignMark(day) == 0) {
        Store().SetInt(kAwardIdKey, 0);
        Store().SetInt(kSevenTotalKey, 0);
    }
    const int id = Store().GetInt(kAwardIdKey);
    const auto chosen = std::ranges::find(sets, id, &AwardCfg::id);
    // An id of 0 stands for no choice, so the ids of sets must be above 0.
    if (id > 0 && chosen != sets.end()) return *chosen;
    const AwardCfg& drawn = Random().Pick(sets);
    Store().SetInt(kAwardIdKey, drawn.id);
    return drawn;
}

// After the seventh sign the count is 7, which matches no button until the cycle is reset.
bool CanSign(int day, int index) { return SignMark(day) == 0 && index == Store().GetInt(kSevenTotalKey); }

std::vector<ItemModel> DayRewards(const AwardCfg& set, int index) {
    std::vector<ItemModel> rewards{set.item.at(static_cast<std::size_t>(index))};
    if (index == kCycleDays - 1) rewards.push_back(set.item.at(kCycleDays));
    return rewards;
}

int Sign(int day, int index, const AwardCfg& set) {
    Store().SetInt(DayKey(day), 1);
    Store().AddInt(kSevenTotalKey, 1);
    Store().AddInt(kTotalKey, 1);
    for (const ItemModel& line : DayRewards(set, index)) AwardSystem::Give(line);
    return Store().GetInt(kTotalKey);
}

bool IsBoxPaid(const SignAwardCfg& box) { return Store().GetInt(StepBoxKey(box.signNum)) > 0; }

const SignAwardCfg* OwedBox(int total, std::span<const SignAwardCfg> boxes) {
    const SignAwardCfg* owed = nullptr;
    for (const SignAwardCfg& box : boxes) {
        // The last match wins, so boxes must be listed by rising signNum. A total of 10 with
        // unpaid boxes at 3 and 7 gives the one at 7.
        if (box.signNum <= total && !IsBoxPaid(box)) owed = &box;
    }
    return owed;
}

bool HasOwedBox() { return OwedBox(Store().GetInt(kTotalKey), Config().awards.SignBagList) != nullptr; }

void PayBox(const SignAwardCfg& box) {
    Store().SetInt(StepBoxKey(box.signNum), 1);
    AwardSystem::Give(box.CoinNum, box.item);
}

int CoinsIn(const AwardCfg& award) {
    int coins = award.CoinNum;
    for (const ItemModel& line : award.item) {
        if (line.ItemID == ItemKey::kCoins) coins += line.ItemNum;
    }
    return coins;
}

}  // namespace orbwright::SignInRecord
