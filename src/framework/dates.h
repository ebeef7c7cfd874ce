// Time as the daily and timed features count it. All of it is local wall-clock time, and the device's clock is trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/device/local_clock.h"

namespace orbwright {

// Whole seconds since 1970-01-01 00:00.
using TimeStamp = std::int64_t;

namespace DateUtil {

// Rounds half a second to the even neighbour.
TimeStamp ConvertDataTimeToLong(DateTime time);
DateTime ConvertLongToDateTime(TimeStamp stamp);
// Now.
TimeStamp ToDataTimeToLong();
// Stamps are stored as decimal text. Empty or unreadable text is no stamp.
std::string NowText();
std::optional<TimeStamp> ReadStamp(std::string_view text);

TimeStamp SubNow(TimeStamp stamp);
bool IsToday(TimeStamp stamp);
bool IsToday(std::string_view storedStamp);
// Whether today is the day after the stamp's.
bool IsNextDay(TimeStamp stamp);
bool IsWeekend();

DateTime GetNextMonday();
// On a Sunday, the coming one.
DateTime GetThisSaturday();
TimeStamp DistanceNextMondayStamp(TimeStamp from = ToDataTimeToLong());
TimeStamp DistanceThisSaturdaySed();

// "2022.11.20"
std::optional<DateTime> ParseDottedDate(std::string_view text);
// From the first second of one date to the first second of the other.
bool InPeriodOrNot(std::string_view startTimeStr, std::string_view closeTimeStr);

}  // namespace DateUtil

// Days and seconds since 2022-01-01 00:00, cut towards zero.
namespace TimeHelper {

int GetTimeDay(DateTime time = WallClock().Now());
int GetTimeSecond(DateTime time = WallClock().Now());
// The day number of a stored `GetTimeSecond`.
int DayOfSecond(int second);
// Whole seconds from now to the next local midnight.
int SecondsToMidnight();
// Whether the stored integer is today's day number.
bool isSameDay(std::string_view key);

// Countdowns as the timed features show them, without leading zeros: "4m 5s" and "4:5".
std::string MinutesAndSecondsText(int seconds);
std::string ClockMinutesText(int seconds);

}  // namespace TimeHelper

}  // namespace orbwright
