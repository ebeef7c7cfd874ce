// How kindly random tiles are coloured follows from how the player has been doing.
#pragma once

#include "engine/engine.h"
namespace orbwright {

// When the application last quit, in TimeHelper's seconds.
inline constexpr std::string_view kOutTimeKey = "outtime";

namespace DiffcultyHelper {

float GetDiffcultyScore();
void SetDiffcultyScore(float value);
// For the first win of a level.
void Win(int level);

int GetFail(int level);
void SetFail(int level, int value);
void AddFailCount(int level);
// A level that has been failed counts one more failure for every two hours away from the game.
int GetAgedFail(int level);

int GetAddBubble(int level);
void SetAddBubble(int level, int value);
void AddAddBubbleCount(int level);

}  // namespace DiffcultyHelper

struct DiffculetItem {
    int maxLevel = 0;
    float maxScore = 0;
    // The weight of repeating a neighbour's colour: the higher, the easier.
    float diffculty = 0;

    void Bind(Fields& fields);
};

struct DiffcultyConfiguration {
    // An entry of the table by failures that leaves the choice to the table by score.
    static constexpr float kNoOpinion = -1;

    std::vector<DiffculetItem> list;

    float GetDiffculety(int level, float score) const;
};

}  // namespace orbwright
