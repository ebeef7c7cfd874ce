// The record of the current attempt at a level.
#pragma once

#include "engine/core/frame_clock.h"
#include "level/bubble_types.h"

namespace orbwright {

// A booster that has left the stock and has not been fired yet.
struct ReadyBoosterBubbleDate {
    bool InUse = false;
    PurchasableBoosterBubbleType BubbleType = PurchasableBoosterBubbleType::SuperAim;
};

struct BattleData {
    // The level's number.
    int ID = 0;
    int Star = 0;
    // Shots: fired, the budget, and left at the end.
    int Step = 0;
    int MaxStep = 0;
    int SurplusStep = 0;
    // The times that extra shots were bought, and granted otherwise.
    int BuyStep = 0;
    int MakeStep = 0;
    // Real seconds since the launch.
    float StartTime = 0;
    ReadyBoosterBubbleDate ReadyBoosterBubble;

    void ReStart(int level, float startTime, int maxStep) {
        *this = {.ID = level,
                 .MaxStep = maxStep,
                 .SurplusStep = maxStep,
                 .StartTime = startTime,
                 .ReadyBoosterBubble = {false, ReadyBoosterBubble.BubbleType}};
    }
    float Duration() const { return static_cast<float>(Time().realNow) - StartTime; }
};

}  // namespace orbwright
