/*
 * Turns level-ups into keys and works out from one stored start time which card is in force and
 * when it ends. That card's ID goes into the claim keys, so claims on one card do not carry over
 * to the next. The card and its end are not cached: a query works them out again from the store
 * and the configuration.
 */
#include "features/pass_card/pass_card_system.h"

#include <fmt/core.h>

#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"

namespace orbwright {
namespace {

constexpr std::string_view kFreeTrack = "IsComplete";
constexpr std::string_view kVipTrack = "VipIsComplete";

int KeyCount() { return Store().GetInt(ItemKey::PASS_CARD_KEY); }
int FirstLevelOfPass() { return Config().passCards.UnlockLevel + 1; }

// These are store keys, so a change of format would lose the claims already made. An ID of 3 gives
// "3_Level2VipIsComplete" for the VIP reward of stage 2.
std::string ClaimKey(const PassCard& card, int stage, std::string_view track) {
    return fmt::format("{}_Level{}{}", card.ID, stage, track);
}

bool IsClaimed(int stage, std::string_view track) {
    const PassCard* card = PassCardSystem::GetPassCard();
    return card != nullptr && Store().GetInt(ClaimKey(*card, stage, track)) == 1;
}

void MarkClaimed(int stage, std::string_view track) {
    if (const PassCard* card = PassCardSystem::GetPassCard()) Store().SetInt(ClaimKey(*card, stage, track), 1);
}

}  // namespace

// Without this baseline the keys of earlier sessions would count as new ones at the first
// level-up.
void PassCardSystem::OnInit() { _currKeyCount = KeyCount(); }

void PassCardSystem::HandleEvent(const LevelUp& event) {
    // Reaching the first level of the pass only stamps its start; the next line lets keys begin
    // one level later. With UnlockLevel 20, level 21 stamps and level 22 earns the first key.
    if (event.Level == FirstLevelOfPass()) Player().StartPassCardTime.SetValue(DateUtil::NowText());
    if (event.Level <= FirstLevelOfPass() || !IsOpen()) return;
    Store().AddInt(ItemKey::PASS_CARD_KEY, 1);
    if (_currKeyCount < KeyCount()) CurrViewAddKeyCount = KeyCount() - _currKeyCount;
    _currKeyCount = KeyCount();
    EventManager::RaiseEvent(UpdataPassCarEvent{});
}

bool PassCardSystem::IsUnlock() { return Player().ReachedLevel() >= FirstLevelOfPass(); }

TimeStamp PassCardSystem::GetUnlockTime() {
    PlayerPrefsString& start = Player().StartPassCardTime;
    if (DateUtil::ReadStamp(start.Value()).value_or(0) == 0 && Player().NextLevel.Value() == FirstLevelOfPass())
        start.SetValue(DateUtil::NowText());
    return DateUtil::ReadStamp(start.Value()).value_or(0);
}

const PassCard* PassCardSystem::GetPassCard() { return Config().passCards.GetPassCard(GetUnlockTime()); }

// Cards follow one another without a gap, and the first end that has not passed wins. With two
// cards of 7 days and a start 10 days ago, the first ended 3 days ago and the second has 4 days
// left.
TimeStamp PassCardSystem::GetEndTime() {
    TimeStamp end = GetUnlockTime();
    for (const PassCard& card : Config().passCards.PassCards) {
        end = card.GetEndTime(end);
        if (DateUtil::SubNow(end) <= 0) return end;
    }
    return 0;
}

TimeStamp PassCardSystem::GetSurplusTime() {
    const TimeStamp end = GetEndTime();
    return end != 0 ? -DateUtil::SubNow(end) : 0;
}

bool PassCardSystem::IsCompleteFreeStage(int stage) { return IsClaimed(stage, kFreeTrack); }
bool PassCardSystem::IsCompleteVipStage(int stage) { return IsClaimed(stage, kVipTrack); }
void PassCardSystem::SetFreeStageComplete(int stage) { MarkClaimed(stage, kFreeTrack); }
void PassCardSystem::SetVipStageComplete(int stage) { MarkClaimed(stage, kVipTrack); }

int PassCardSystem::GetStageKeyCountByStage(int stage) {
    // Without a card the need must not be 0, which any key count would reach.
    constexpr int kWithoutCard = 99999;
    const PassCard* card = GetPassCard();
    return card != nullptr ? card->GetStageKeyCountByStage(stage) : kWithoutCard;
}

// Stops at the first stage that is not reached, so needs must rise from stage to stage. Claims are
// read for the card in force, so `card` should be that one.
int PassCardSystem::GetCurrentAwardStage(const PassCard* card) {
    for (int stage = 1;
         card != nullptr && stage <= std::ssize(card->Stages) && KeyCount() >= card->GetStageKeyCountByStage(stage);
         ++stage) {
        const PassCardStage& awards = card->Stages[stage - 1];
        if ((awards.VipAwardId > 0 && !IsCompleteVipStage(stage)) ||
            (awards.CommonAwardId > 0 && !IsCompleteFreeStage(stage)))
            return stage;
    }
    return -1;
}

int PassCardSystem::GetCurrentStage(const PassCard* card) {
    if (card == nullptr) return 1;
    const int count = static_cast<int>(card->Stages.size());
    // The last stage is left out of the loop because it is the answer when no earlier one is open.
    // Needs of 2, 5 and 9 with 5 keys give stage 3.
    for (int stage = 1; stage < count; ++stage) {
        if (card->GetStageKeyCountByStage(stage) > KeyCount()) return stage;
    }
    return count;
}

}  // namespace orbwright
