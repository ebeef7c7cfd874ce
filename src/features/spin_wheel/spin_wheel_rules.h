// The spin wheel's rules that need no screen: where the pointer stops, how a booster prize fills up, and its clocks.
#pragma once

#include <string>
#include <string_view>

namespace orbwright::SpinWheelRules {

inline constexpr int kSectorDegrees = 45;
// A booster holds at most this many.
inline constexpr int kMostOfABooster = 99;

// The pointer turns clockwise through whole turns and stops on sector `index`, whose centre lies 45 degrees further on
// per sector. The jitter keeps it from always landing dead centre.
constexpr float TargetAngle(int turns, float jitterDegrees, int index) {
    return static_cast<float>(-360 * turns + kSectorDegrees * index + kSectorDegrees) - jitterDegrees;
}

// The stock of boosters that a prize leaves behind, and whether the player is told that it is full.
struct BoosterFill {
    int stock = 0;
    bool full = false;
};
constexpr BoosterFill AddBooster(int stock, int count) {
    if (stock > kMostOfABooster - 1) return {stock, true};
    const int sum = stock + count;
    return {sum < kMostOfABooster ? sum : kMostOfABooster, sum >= kMostOfABooster};
}

// The stored booster that a prize of this name fills; empty for coins and for names that pay nothing.
std::string_view BoosterOf(std::string_view prizeName);

// "hh:mm:ss", for a countdown that is shorter than a day.
std::string ClockText(int seconds);

}  // namespace orbwright::SpinWheelRules
