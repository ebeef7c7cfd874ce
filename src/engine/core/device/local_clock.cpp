/*
 * Converts between calendar dates, text and a plain count of seconds. Parse relies on FromDate for
 * the date part, and the calendar rules come from std::chrono. Days are found by rounding down,
 * which also holds for times before 1970.
 */
#include "engine/core/device/local_clock.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/text_parsing.h"

namespace orbwright::engine {

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
    constexpr int kLastYear = 9999;
    // The ranges are checked first because the chrono types store these numbers in narrow fields.
    // The ok() below then catches days such as 30 February.
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime{}.AddDays(static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto pieces = Split(text, "-T:");
    std::array<int, 6> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    // A piece that is not a number becomes -1, which the range checks for every field reject.
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = ParseInt(pieces[i]).value_or(-1);
    const auto [year, month, day, hour, minute, second] = numbers;
    const auto date = FromDate(year, month, day);
    if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime{date->seconds + hour * kSecondsPerHour + minute * kSecondsPerMinute + second};
}

// Rounding down, not towards zero: -1 second belongs to the day that starts at -86400.
DateTime DateTime::Date() const { return {std::floor(seconds / kSecondsPerDay) * kSecondsPerDay}; }

int DateTime::DayOfWeek() const {
    const std::chrono::days days(static_cast<std::int64_t>(std::floor(seconds / kSecondsPerDay)));
    // Day 0, 1 January 1970, was a Thursday and gives 4.
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(days)).c_encoding());
}

std::string DateTime::Format(const char* pattern) const {
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm fields{};
    gmtime_r(&whole, &fields);  // the count is local already
    std::array<char, 64> text{};
    // strftime returns 0 when the result does not fit into the 64 characters, and the string is
    // then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace orbwright::engine
