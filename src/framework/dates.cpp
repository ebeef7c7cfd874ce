/*
 * Converts between clock times, stored stamps and day numbers, and answers the calendar questions
 * of the daily features. Two counts are in use: DateUtil works in 64-bit seconds since 1970,
 * TimeHelper in int days and seconds since 2022, and the two must not be mixed. Questions about
 * days compare dates with the time of day cut off, not spans of 24 hours.
 */
#include "framework/dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/device/store.h"
#include "engine/core/log.h"
#include "engine/core/text_parsing.h"

namespace orbwright {
namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kSaturday = 6;
constexpr int kDaysPerWeek = 7;

DateTime Today() { return WallClock().Now().Date(); }

double SecondsSince2022(DateTime time) { return time.seconds - DateTime::FromDate(2022, 1, 1)->seconds; }

}  // namespace

TimeStamp DateUtil::ConvertDataTimeToLong(DateTime time) { return std::llrint(time.seconds); }
DateTime DateUtil::ConvertLongToDateTime(TimeStamp stamp) { return {static_cast<double>(stamp)}; }
TimeStamp DateUtil::ToDataTimeToLong() { return ConvertDataTimeToLong(WallClock().Now()); }
std::string DateUtil::NowText() { return std::to_string(ToDataTimeToLong()); }

std::optional<TimeStamp> DateUtil::ReadStamp(std::string_view text) {
    constexpr TimeStamp kYear10000 = 253402300800;
    const auto stamp = ParseInt64(text);
    // The limits on both sides keep a damaged number from becoming a date far outside the
    // calendar. Empty text is the normal case of nothing stored, so it gets no warning.
    if (stamp && *stamp > -kYear10000 && *stamp < kYear10000) return stamp;
    if (!text.empty()) LogWarning("The stored time \"{}\" is unreadable and counts as absent.", text);
    return std::nullopt;
}

// Positive for a stamp in the past, negative for one still to come.
TimeStamp DateUtil::SubNow(TimeStamp stamp) { return ToDataTimeToLong() - stamp; }
bool DateUtil::IsToday(TimeStamp stamp) { return ConvertLongToDateTime(stamp).Date() == Today(); }

bool DateUtil::IsToday(std::string_view storedStamp) {
    const auto stamp = ReadStamp(storedStamp);
    return stamp && IsToday(*stamp);
}

// A stamp from 23:59 yesterday counts at 00:01 today, although two minutes have passed.
bool DateUtil::IsNextDay(TimeStamp stamp) { return ConvertLongToDateTime(stamp).Date().AddDays(1) == Today(); }
bool DateUtil::IsWeekend() { return Today().DayOfWeek() == kSaturday || Today().DayOfWeek() == kSunday; }

DateTime DateUtil::GetNextMonday() {
    // Sunday is day 0, so the remainder turns its 7 into 0 and the result is tomorrow; without it,
    // Sunday would skip a week. A Monday gives (7 - 1) % 7 + 1 = 7 days, the Monday after.
    return Today().AddDays((kDaysPerWeek - Today().DayOfWeek()) % kDaysPerWeek + kMonday);
}
DateTime DateUtil::GetThisSaturday() { return Today().AddDays(kSaturday - Today().DayOfWeek()); }
TimeStamp DateUtil::DistanceNextMondayStamp(TimeStamp from) { return ConvertDataTimeToLong(GetNextMonday()) - from; }
// Measured to the first second of Saturday, so it is zero or below during Saturday itself.
TimeStamp DateUtil::DistanceThisSaturdaySed() { return ConvertDataTimeToLong(GetThisSaturday()) - ToDataTimeToLong(); }

std::optional<DateTime> DateUtil::ParseDottedDate(std::string_view text) {
    const auto pieces = Split(text, ".");
    if (pieces.size() < 3) return std::nullopt;
    // A piece that is not a number goes in as 0, and pieces after the third are ignored.
    return DateTime::FromDate(ParseInt(pieces[0]).value_or(0), ParseInt(pieces[1]).value_or(0),
                              ParseInt(pieces[2]).value_or(0));
}

bool DateUtil::InPeriodOrNot(std::string_view startTimeStr, std::string_view closeTimeStr) {
    const auto start = ParseDottedDate(startTimeStr);
    const auto close = ParseDottedDate(closeTimeStr);
    if (!start || !close) {
        LogError("传入的时间字符串有问题：start：{},close:{}", startTimeStr, closeTimeStr);
        return false;
    }
    const TimeStamp now = ToDataTimeToLong();
    return ConvertDataTimeToLong(*start) <= now && now <= ConvertDataTimeToLong(*close);
}

int TimeHelper::GetTimeDay(DateTime time) { return static_cast<int>(SecondsSince2022(time) / kSecondsPerDay); }

int TimeHelper::GetTimeSecond(DateTime time) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Casting a double beyond the range of int is undefined, so the value is clamped first. The
    // upper limit is reached in January 2090, after which the result stays the same.
    return static_cast<int>(std::clamp(SecondsSince2022(time), -kLargest, kLargest));
}

int TimeHelper::DayOfSecond(int second) { return second / kSecondsPerDay; }

int TimeHelper::SecondsToMidnight() {
    const DateTime now = WallClock().Now();
    // Each side is cut to whole seconds before the subtraction, so half a second before midnight
    // still gives 1, not 0.
    return GetTimeSecond(now.Date().AddDays(1)) - GetTimeSecond(now);
}

bool TimeHelper::isSameDay(std::string_view key) { return Store().GetInt(key) == GetTimeDay(); }

std::string TimeHelper::MinutesAndSecondsText(int seconds) {
    // Minutes do not roll over into hours: 3725 seconds give "62m 5s".
    return fmt::format("{0}m {1}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string TimeHelper::ClockMinutesText(int seconds) {
    return fmt::format("{0}:{1}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace orbwright
