// The device's wall clock, and the calendar. A time is a count of seconds since 1970-01-01 00:00 on the local clock, so
// every day has 86400 of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/forward.h"

namespace orbwright::engine {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct DateTime {
    double seconds = 0;

    // Empty for a day that the calendar does not have.
    static std::optional<DateTime> FromDate(int year, int month, int day);
    // "2024-03-06T10:00:00"
    static std::optional<DateTime> Parse(std::string_view text);

    // 00:00 of the same day.
    DateTime Date() const;
    DateTime AddDays(int days) const { return {seconds + static_cast<double>(days) * kSecondsPerDay}; }
    // Sunday is 0.
    int DayOfWeek() const;
    // In the notation of strftime.
    std::string Format(const char* pattern = "%Y-%m-%dT%H:%M:%S") const;

    auto operator<=>(const DateTime&) const = default;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime Now() const = 0;
    // Seconds that local time is ahead of UTC.
    virtual int UtcOffset() const = 0;
};

LocalClock& WallClock();

}  // namespace orbwright::engine
