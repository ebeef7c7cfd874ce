/*
 * Decides when packages are on offer, from the player's level, saved purchase marks and the clock.
 * The newcomer and weekend offers work from times kept in the profile, while the level bag keeps
 * the end of its window in the store under a key for each day.
 */
#include "services/offers/package_offers.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/profile/player_model.h"

namespace orbwright {
namespace {

constexpr TimeStamp kWeekSeconds = TimeStamp{7} * kSecondsPerDay;

bool HasReachedNewcomerLevel() { return Player().NextLevel.Value() >= GameplayConstants::NewcomerPackageUnlock; }

}  // namespace

void NewcomerOffer::StartIfDue() {
    if (HasReachedNewcomerLevel() && Player().StartNewcomerPackageTime.Value().empty())
        Player().StartNewcomerPackageTime.SetValue(DateUtil::NowText());
}

TimeStamp NewcomerOffer::SecondsLeft() {
    if (!HasReachedNewcomerLevel() || Player().IsBuyNewcomerPackage.Value()) return 0;
    // A start text that cannot be read counts as stamp 0.
    const TimeStamp start = DateUtil::ReadStamp(Player().StartNewcomerPackageTime.Value()).value_or(0);
    return std::max<TimeStamp>(GameplayConstants::NewcomerPackageShowUsefulLife - DateUtil::SubNow(start), 0);
}

bool WeekendOffer::IsUnlocked() { return Player().NextLevel.Value() >= GameplayConstants::WeekendPackageUnlock; }

bool WeekendOffer::IsOpen() {
    if (!IsUnlocked() || !DateUtil::IsWeekend()) return false;
    const std::optional<TimeStamp> bought = DateUtil::ReadStamp(Player().BuyWeekendPackageTime.Value());
    // Without a readable purchase time the offer is open. Otherwise the distance must exceed seven
    // days; exactly seven keeps it closed.
    return !bought || DateUtil::DistanceNextMondayStamp(*bought) > kWeekSeconds;
}

std::string_view WeekendOffer::DaysLeftText() {
    return DateUtil::DistanceNextMondayStamp() <= kSecondsPerDay ? "1 Day" : "2 Day";
}

std::string LevelBagOffer::BoughtKey(int bagId) { return fmt::format("level_bag_{}", bagId); }

int LevelBagOffer::WindowEnd(int dayId) {
    const std::string key = fmt::format("level_bag_{}_time", dayId);
    // A stored 0 means that the window has not been opened. The end is written once for a dayId,
    // so later calls return the same moment and cannot extend it.
    if (Store().GetInt(key) == 0) Store().SetInt(key, TimeHelper::GetTimeSecond() + GameplayConstants::level_bag_time);
    return Store().GetInt(key);
}

Routine LevelBagOffer::CountDown(Ref<Text> label, int end) {
    // Reads the clock anew on each pass instead of counting ticks, so late wake-ups do not add up.
    // An end already past leaves the label untouched.
    const auto secondsLeft = [end] { return end - TimeHelper::GetTimeSecond(); };
    for (int left = secondsLeft(); left > 0; left = secondsLeft()) {
        label->Set(TimeHelper::ClockMinutesText(left));
        co_await Seconds(1);
    }
}

}  // namespace orbwright
