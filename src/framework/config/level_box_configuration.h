// Levels come in cycles. Each cycle has a goal box, and one level in it carries a surprise box.
#pragma once

#include <vector>

#include "engine/forward.h"

namespace orbwright {

struct BoxStageVo {
    // Both included.
    int startValue = 0;
    int endValue = 0;
    int cycleNum = 0;
    // From 1.
    int surpriseBoxOffsetNum = 0;

    int OffsetOf(int level) const { return (level - startValue) % cycleNum + 1; }
    void Read(const Json& json);
};

// Below the goal boxes' unlock level every number is 0 and every test false.
struct LevelBoxConfiguration {
    int goalBoxUnlockLevel = 7;
    std::vector<BoxStageVo> goalBoxStage;
    int surpriseBoxUnlockLevel = 15;

    int GetGoalBoxCyCleNum(int level) const;
    // The level's place in its cycle, from 1.
    int GetGoalBoxOffsetNum(int level) const;
    int GetCycleMinLevelNum(int level) const;
    int GetCycleMaxLevelNum(int level) const;
    bool IsCycleMaxLevel(int level) const;
    bool IsSafeMaxLevel(int level) const { return IsCycleMaxLevel(level); }
    bool IsCanAddShowGoalBox(int level) const;
    bool IsCanAddSurpriseBox(int level) const;

    // The first stage that holds the level, or null.
    const BoxStageVo* StageOf(int level) const;
    void Read(const Json& json);
};

}  // namespace orbwright
