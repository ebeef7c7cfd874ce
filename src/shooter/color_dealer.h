// Chooses the launcher's colours by what lies at the bottom of the board.
#pragma once

#include <deque>
#include "level/level.h"

namespace orbwright {

class ColorDealer {
public:
    // The lowest occupied row, or the last row of an empty board.
    static int CaculateStartIndex(const Level& level);
    // The colours of the ten lowest rows, in the order in which they are met.
    static std::vector<ColorBubbleType> GetCurScreenColorType(const Level& level);
    // Nothing when there is no colour to go by.
    static std::optional<ColorBubbleType> CaculateNeedColor(const Level& level, int levelNumber);
    // Colour bubbles to choose `wanted` from: of the lowest row that has any, of ten rows for up to four, else of all.
    static BubbleList GetCurScreenColorBubbles(const Level& level, int wanted, BubbleList& firstRow);

    // The same colour comes a fourth time in a row only if ten draws insist.
    std::optional<ColorBubbleType> Deal(const Level& level, int levelNumber);

private:
    std::optional<ColorBubbleType> TryCaculateNeedColor(const Level& level, int levelNumber) const;
    std::deque<std::optional<ColorBubbleType>> colorBubbleTypeList;
};

}  // namespace orbwright
