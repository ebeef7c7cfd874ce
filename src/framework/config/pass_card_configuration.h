// The pass cards, which run one after the other.
#pragma once

#include <vector>

#include "framework/dates.h"

namespace orbwright {

struct PassCardStage {
    // Beyond the stage before.
    int UnlockKeyCount = 0;
    // 0 for none.
    int CommonAwardId = 0;
    int VipAwardId = 0;

    void Read(const Json& json);
};

struct PassCard {
    static constexpr int kUnreachable = 999999;

    int ID = 0;
    int DurationDay = 0;
    int KeySum = 0;
    std::vector<PassCardStage> Stages;

    // The total of keys at which the stage being worked on is reached.
    int GetStageKeyCount(int curKeyCount) const;
    // Stages count from 1.
    int GetStageKeyCountByStage(int stage) const;
    TimeStamp GetEndTime(TimeStamp startTime) const { return startTime + TimeStamp{DurationDay} * kSecondsPerDay; }

    void Read(const Json& json);
};

struct PassCardConfiguration {
    int UnlockLevel = 20;
    std::vector<PassCard> PassCards;

    // The card in force now; null after the last.
    const PassCard* GetPassCard(TimeStamp openTime) const;

    void Read(const Json& json);
};

}  // namespace orbwright
