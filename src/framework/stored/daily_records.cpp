/*
 * Keeps the free-coin record and the star count in the store, each with the day it belongs to.
 * Nothing clears them at midnight: a read compares the stored day with today and treats older
 * values as a fresh start.
 */
#include "framework/stored/daily_records.h"

#include "engine/core/device/store.h"
#include "engine/core/log.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"

namespace orbwright {

using namespace GameplayConstants;

void FreeCoinData::Read(const Json& json) {
    json.Read("day", day);
    json.Read("times", times);
    json.Read("lastTime", lastTime);
    json.Read("IsGot", IsGot);
    json.Expect(times >= 0, "times", "a count");
}

JsonText FreeCoinData::ToJson() const {
    return JsonText::Object({{"day", day}, {"times", times}, {"lastTime", lastTime}, {"IsGot", IsGot}});
}

FreeCoinData PlayerPrefsTool::GetCurrentDayData() {
    const std::string text = Store().GetString(FREE_COINS_KEY);
    if (text.empty()) return {};
    const auto data = JsonUtils::FormJson<FreeCoinData>(text);
    if (!data) LogWarning("The stored \"{}\" is unreadable and counts as absent.", FREE_COINS_KEY);
    // A record of another day reads as a new one but stays in the store until the next save.
    return data && data->day == TimeHelper::GetTimeDay() ? *data : FreeCoinData{};
}

void PlayerPrefsTool::SaveCurrentDayData(FreeCoinData& data) {
    data.day = TimeHelper::GetTimeDay();
    Store().SetString(FREE_COINS_KEY, JsonUtils::ToJson(data));
}

void LocalDB::AddTodayStar(int star) {
    // The sum must be stored before the day. With 12 stars from yesterday, adding 3 gives 3,
    // because GetTodayStar first resets the old count; with today's date already written it would
    // give 15.
    Store().SetInt(todayGetStarKey, SaturatingAdd(GetTodayStar(), star));
    Store().SetInt(lastGetstartDayKey, TimeHelper::GetTimeDay());
}

int LocalDB::GetTodayStar() {
    if (Store().GetInt(lastGetstartDayKey, -1) != TimeHelper::GetTimeDay()) Store().SetInt(todayGetStarKey, 0);
    return Store().GetInt(todayGetStarKey);
}

}  // namespace orbwright
