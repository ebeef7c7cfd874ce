// When the newcomer package and the weekend package are on offer.
#pragma once

#include <string_view>

#include "framework/dates.h"

namespace orbwright {

// Three days from the moment that the player reaches its level, and only until it is bought.
namespace NewcomerOffer {

void StartIfDue();
// 0 when it is not on offer.
TimeStamp SecondsLeft();
inline bool IsOpen() { return SecondsLeft() > 0; }

}  // namespace NewcomerOffer

// Saturdays and Sundays, once a week.
namespace WeekendOffer {

bool IsUnlocked();
bool IsOpen();
std::string_view DaysLeftText();

}  // namespace WeekendOffer

}  // namespace orbwright
