/*
 * Works out where a level lies in its box cycle and whether a goal or surprise box may appear
 * there. The answers rest on StageOf, and the count restarts at each stage's startValue. With a
 * stage from 7 and cycles of 5, level 13 has offset 2 in the cycle from 12 to 16.
 */
#include "framework/config/level_box_configuration.h"

#include "framework/config/configuration.h"
#include "framework/config/read_fields.h"
#include "framework/profile/player_model.h"

namespace orbwright {

void BoxStageVo::Read(const Json& json) {
    READ_AT_LEAST(json, 1, startValue, endValue);
    // The progress bar of a cycle divides by one less than its length.
    READ_AT_LEAST(json, 2, cycleNum);
    // Offsets count from 1, so 0 gives the stage no surprise box.
    READ_AT_LEAST(json, 0, surpriseBoxOffsetNum);
}

void LevelBoxConfiguration::Read(const Json& json) {
    READ_AT_LEAST(json, 1, goalBoxUnlockLevel, surpriseBoxUnlockLevel);
    READ_FIELDS(json, goalBoxStage);
}

const BoxStageVo* LevelBoxConfiguration::StageOf(int level) const {
    const auto stage = std::ranges::find_if(
        goalBoxStage, [level](const BoxStageVo& s) { return s.startValue <= level && level <= s.endValue; });
    return stage != goalBoxStage.end() ? &*stage : nullptr;
}

int LevelBoxConfiguration::GetGoalBoxCyCleNum(int level) const {
    const BoxStageVo* stage = StageOf(level);
    return stage != nullptr && level >= goalBoxUnlockLevel ? stage->cycleNum : 0;
}

int LevelBoxConfiguration::GetGoalBoxOffsetNum(int level) const {
    // A cycle length above 0 proves that StageOf finds a stage, so the pointer is not null.
    return GetGoalBoxCyCleNum(level) > 0 ? StageOf(level)->OffsetOf(level) : 0;
}

int LevelBoxConfiguration::GetCycleMinLevelNum(int level) const {
    return level < goalBoxUnlockLevel ? 0 : level - GetGoalBoxOffsetNum(level) + 1;
}

int LevelBoxConfiguration::GetCycleMaxLevelNum(int level) const {
    return level < goalBoxUnlockLevel ? 0 : level - GetGoalBoxOffsetNum(level) + GetGoalBoxCyCleNum(level);
}

bool LevelBoxConfiguration::IsCycleMaxLevel(int level) const {
    // Without the unlock test, levels below it would compare 0 with 0 and count as the end of a
    // cycle.
    return level >= goalBoxUnlockLevel && GetGoalBoxOffsetNum(level) == GetGoalBoxCyCleNum(level);
}

bool LevelBoxConfiguration::IsCanAddShowGoalBox(int level) const {
    return level <= Config().game.maxLevel && GetGoalBoxOffsetNum(level) == 1 && !PlayerModel::GetGoalBoxIsShow(level);
}

bool LevelBoxConfiguration::IsCanAddSurpriseBox(int level) const {
    if (level < surpriseBoxUnlockLevel || level > Config().game.maxLevel || PlayerModel::IsSurpriseBoxGet(level))
        return false;
    const BoxStageVo* stage = StageOf(level);
    // With startValue 7, cycleNum 5 and surpriseBoxOffsetNum 3, levels 9, 14 and 19 match; an
    // unlock level of 15 leaves 19 as the first.
    return stage != nullptr && stage->OffsetOf(level) == stage->surpriseBoxOffsetNum;
}

}  // namespace orbwright
