// When the hub's packages are on offer.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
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

// Half an hour on each weekday, until the bag that suits the player's level is bought.
namespace LevelBagOffer {

std::string BoughtKey(int bagId);
// In TimeHelper seconds. The first call of a day opens that day's window.
int WindowEnd(int dayId);
// Shows the time left on the label, as in "29:5", and ends with the window.
Routine CountDown(Ref<Text> label, int end);

}  // namespace LevelBagOffer

}  // namespace orbwright
