/*
 * Keeps a running score of how the player fares, along with counts of failures and added bubbles
 * for each level, all in the store. Win turns a level's two counts into a change of the score.
 * Separately, a configured list maps a level and a score to a difficulty.
 */
#include "level/diffculty.h"

#include "engine/core/device/store.h"
#include "framework/dates.h"
namespace orbwright {
namespace DiffcultyHelper {
namespace {

constexpr std::string_view kScoreKey = "diffcultyScore";
constexpr int kFirstScoredLevel = 30;
constexpr int kLastScoredLevel = 400;
constexpr int kSecondsPerFailure = 7200;

std::string FailKey(int level) { return fmt::format("levelFail{0}", level); }
std::string AddBubbleKey(int level) { return fmt::format("levelAddBubble{0}", level); }

}  // namespace

float GetDiffcultyScore() { return Store().GetFloat(kScoreKey); }
void SetDiffcultyScore(float value) { Store().SetFloat(kScoreKey, value); }

void Win(int level) {
    if (level < kFirstScoredLevel || level > kLastScoredLevel) return;
    const auto fails = static_cast<float>(GetFail(level));
    const float continues = 2 * static_cast<float>(GetAddBubble(level));
    // With one added bubble, a win without failures changes the score by 1.5 - 2 = -0.5, and a win
    // after two failures by -(1.5 + 1 + 2) = -4.5.
    const float score =
        fails <= 0 ? GetDiffcultyScore() + 1.5F - continues : GetDiffcultyScore() - (1.5F + 0.5F * fails + continues);
    LogDebug("set score :{0}", score);
    SetDiffcultyScore(score);
}

int GetFail(int level) { return Store().GetInt(FailKey(level)); }
void SetFail(int level, int value) { Store().SetInt(FailKey(level), value); }
void AddFailCount(int level) { SetFail(level, SaturatingAdd(GetFail(level), 1)); }

int GetAgedFail(int level) {
    const int fails = GetFail(level);
    const std::int64_t left = Store().GetInt(kOutTimeKey, -1);
    // A level with no failures gains none from time away, and -1 stands for no recorded time.
    if (fails <= 0 || left == -1) return fails;
    // A clock that has been set back since takes no failures away.
    const std::int64_t away = std::max<std::int64_t>(0, TimeHelper::GetTimeSecond() - left);
    // 15000 seconds away add two failures. The sum is returned but not stored.
    return SaturatingAdd(fails, static_cast<int>(away / kSecondsPerFailure));
}

int GetAddBubble(int level) { return Store().GetInt(AddBubbleKey(level)); }
void SetAddBubble(int level, int value) { Store().SetInt(AddBubbleKey(level), value); }
void AddAddBubbleCount(int level) { SetAddBubble(level, SaturatingAdd(GetAddBubble(level), 1)); }

}  // namespace DiffcultyHelper

void DiffculetItem::Bind(Fields& fields) {
    fields.Required("maxLevel", maxLevel);
    fields.Required("maxScore", maxScore);
    fields.Required("diffculty", diffculty);
}

float DiffcultyConfiguration::GetDiffculety(int level, float score) const {
    constexpr float kNeutral = 0.5F;
    // The first match wins, so the order of the list matters. Both limits are exclusive: level 100
    // does not match a `maxLevel` of 100.
    const auto found = std::ranges::find_if(
        list, [=](const DiffculetItem& item) { return level < item.maxLevel && score < item.maxScore; });
    return found == list.end() ? kNeutral : found->diffculty;
}

}  // namespace orbwright
