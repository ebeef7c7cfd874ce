/*
 * Holds the rules for changing the saved profile: coins, stars, ad revenue, boxes and the gold
 * pig. Most values sit in cached fields of PlayerModel, while the flags and stars of single levels
 * go straight to the store under keys that end in the level number. A box waits in a BoxQueue
 * until it is removed, and separate flags record whether it was shown and claimed. OnInit has to
 * run before the queues are used, because a queue that was not loaded would overwrite its stored
 * level at the next save.
 */
#include "framework/profile/player_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "services/analytics/attribution.h"

namespace orbwright {
namespace {

struct Milestone {
    double revenue;
    // Also the key that marks it as reported.
    std::string_view event;
    // The event counts only up to this many days after the install.
    int daysAfterInstall;
};

constexpr auto kArpuMilestones = std::to_array<Milestone>({
    {0.003, "Arpu_0003", 1},
    {0.004, "Arpu_0004", 1},
    {0.005, "Arpu_0005", 1},
    {0.02, "Arpu_002", 1},
    {0.03, "Arpu_003", 1},
    {0.04, "Arpu_004", 1},
    {0.0005, "Arpu_48_0005", 2},
    {0.0007, "Arpu_48_0007", 2},
    {0.0009, "Arpu_48_0009", 2},
    {0.01, "Arpu_48_001", 2},
});

// A stored integer for each level.
struct PerLevel {
    // The level follows directly, so level 7 of the gold pig is kept under "GoldPigGetToStar_7".
    std::string_view prefix;

    int Get(int level) const { return Store().GetInt(fmt::format("{}{}", prefix, level)); }
    void Set(int level, int value) const { Store().SetInt(fmt::format("{}{}", prefix, level), value); }
};

constexpr PerLevel kGoalBoxClaimed{"Level_GoalBox_IsGet_"};
constexpr PerLevel kGoalBoxShown{"Level_GoalBox_IsShow_"};
constexpr PerLevel kSurpriseBoxClaimed{"Level_SurpriseBox_IsGet_"};
constexpr PerLevel kSurpriseBoxShown{"Level_SurpriseBox_IsShow_"};
constexpr PerLevel kStarsInGoldPig{"GoldPigGetToStar_"};

}  // namespace

// With a last level of 500, a stored 900 reads as 501 and a stored -3 as 0.
int PlayerModel::WithinCampaign(int level) { return std::clamp(level, 0, SaturatingAdd(Config().game.maxLevel, 1)); }

// Accepts a list but keeps only its highest level: "3,12,7" loads as 12. One unreadable piece
// discards the whole text and leaves the queue empty.
void BoxQueue::Load() {
    levels.clear();
    const std::string text = Store().GetString(key);
    int highest = 0;
    for (const std::string_view piece : Split(text, ",")) {
        const auto level = ParseInt(piece);
        if (!level) return LogWarning("The stored \"{}\" is unreadable and counts as absent.", key);
        highest = std::max(highest, *level);
    }
    if (highest > 0) levels.push_back(highest);
}

void BoxQueue::Add(int level) {
    // A level waits at most once, so Remove has a single entry to erase.
    if (std::ranges::find(levels, level) != levels.end()) return;
    levels.push_back(level);
    Save();
}

void BoxQueue::Remove(int level) {
    if (std::erase(levels, level) > 0) Save();
}

void BoxQueue::Save() const {
    // An empty queue, or one with no level above 0, is stored as blank text.
    const int highest = levels.empty() ? 0 : std::ranges::max(levels);
    Store().SetString(key, highest > 0 ? std::to_string(highest) : "");
}

void PlayerModel::OnInit() {
    for (BoxQueue* queue : {&goalBoxShowList, &SurpriseBoxOpenList, &SurpriseBoxShowList}) queue->Load();
}

void PlayerModel::AddCoins(int amount) {
    coins.Add(amount);
    onCoinsUpdated.Emit(GetCoins());
}

void PlayerModel::SpendCoins(int amount) {
    // Spending 50 out of 30 leaves 0, not -20.
    coins.SetValue(std::max(0, SaturatingAdd(GetCoins(), -amount)));
    onCoinsUpdated.Emit(GetCoins());
}

int PlayerModel::GetStarCount() const {
    int stars = 0;
    // No level beyond the last has stars, whatever a damaged save says the next one is.
    for (int level = std::min(ReachedLevel(), Config().game.maxLevel); level >= 1; --level)
        stars = SaturatingAdd(stars, Store().GetInt(StarsKey(level)));
    // The sum saturates, so damaged star values cannot overflow it.
    return stars;
}

void PlayerModel::SetArpu(double value) {
    if (value < 0) return;
    // Comes before the new value is stored, since Arpu() must still give the old one for the
    // comparison.
    CheckReportedArpu(Arpu(), value);
    arpu.SetValue(value);
}

// Reports each milestone that lies above the old revenue and not above the new one. Going from
// 0.0035 to 0.0052 on the first day reports 0.004 and 0.005; 0.003 was already behind.
void PlayerModel::CheckReportedArpu(double cur, double now) const {
    const TimeStamp elapsed = DateUtil::SubNow(DateUtil::ReadStamp(InstallTime.Value()).value_or(0));
    for (const auto& [revenue, event, days] : kArpuMilestones) {
        // The stored event key keeps a milestone from being reported again, even if the revenue is
        // later set lower and climbs past it once more.
        if (elapsed > TimeStamp{days} * kSecondsPerDay || !(cur < revenue && revenue <= now) || Store().HasKey(event))
            continue;
        AttributionEventBase{std::string(event)}.Track();
        Store().SetInt(event, 1);
    }
}

int PlayerModel::GetCarryItem(int id) const {
    // Ids 1 to 3 map to entries 0 to 2, and another id reads as 0.
    return id >= 1 && id <= std::ssize(carryItems) ? carryItems[id - 1].Value() : 0;
}

void PlayerModel::SetCarryItem(int id, int value) {
    // An id out of range is dropped without a message.
    if (id >= 1 && id <= std::ssize(carryItems)) carryItems[id - 1].Add(value);
}

int PlayerModel::GetGoalBoxOffsetNum(int level) { return Config().levelBoxes.GetGoalBoxOffsetNum(level); }
bool PlayerModel::IsCanAddShowGoalBox(int level) { return Config().levelBoxes.IsCanAddShowGoalBox(level); }

void PlayerModel::AddShowGoalBox(int level) {
    if (IsCanAddShowGoalBox(level)) goalBoxShowList.Add(level);
}

void PlayerModel::AddSurpriseBoxOpen(int level) {
    if (Config().levelBoxes.IsCanAddSurpriseBox(level)) SurpriseBoxOpenList.Add(level);
}

void PlayerModel::AddSurpriseBoxShow(int level) {
    // Unlike the open list, this one also refuses a level whose box has already been shown.
    if (Config().levelBoxes.IsCanAddSurpriseBox(level) && !IsSurpriseBoxShow(level)) SurpriseBoxShowList.Add(level);
}

bool PlayerModel::IsGoalBoxGet(int level) { return kGoalBoxClaimed.Get(level) > 0; }
bool PlayerModel::GetGoalBoxIsShow(int level) { return kGoalBoxShown.Get(level) > 0; }
bool PlayerModel::IsSurpriseBoxGet(int level) { return kSurpriseBoxClaimed.Get(level) > 0; }
bool PlayerModel::IsSurpriseBoxShow(int level) { return kSurpriseBoxShown.Get(level) > 0; }
void PlayerModel::GetGoalBoxReward(int level) { kGoalBoxClaimed.Set(level, 1); }
void PlayerModel::SetGoalBoxShow(int level) { kGoalBoxShown.Set(level, 1); }
void PlayerModel::GetSurpriseBoxReward(int level) { kSurpriseBoxClaimed.Set(level, 1); }
void PlayerModel::GetSurpriseBoxShow(int level) { kSurpriseBoxShown.Set(level, 1); }

void PlayerModel::AddGoldPigTotalCoinNum(int coinNum) {
    // With room for 1000 coins, adding 80 to 950 gives 1000; the excess is lost.
    goldPigCoins.SetValue(std::min(SaturatingAdd(goldPigCoins.Value(), coinNum), Config().game.GoldPigCoinFullValue));
}

void PlayerModel::AddGoldPigStarGoldNum(int star) {
    // Stars count from 1 and the list from 0, so star 3 pays entry 2. A star outside the list
    // fails in at().
    AddGoldPigTotalCoinNum(Config().game.GoldPigStarCoinNumList.at(star - 1));
}
bool PlayerModel::IsGoldPigTotalFull() const { return goldPigCoins.Value() >= Config().game.GoldPigCoinFullValue; }
int PlayerModel::GetGoldPigLevelGetToStar(int level) { return kStarsInGoldPig.Get(level); }
void PlayerModel::SetGoldPigLevelStar(int level, int star) { kStarsInGoldPig.Set(level, star); }

}  // namespace orbwright
