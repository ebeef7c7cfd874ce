/*
 * Chooses the bubbles for two fusions: the star targets of two two-stars with the colour groups
 * they take, and the triangle of cells in front of a pac-man fused with a row bomb. Each picker is
 * a shared object that stores the logic given to GetBubbleList. GetStarBubbleList and GetMatrice
 * read the grid through that stored logic, so GetBubbleList has to run before them.
 */
#include "combos/double_star_combo_pickers.h"

#include <algorithm>

#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "framework/singletons.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

// The stars pick from the ten lowest rows that hold bubbles.
constexpr int kScannedRows = 10;

// How far the pac-man's triangle reaches: six cells to its side and six rows up.
constexpr int kReach = 6;

bool Contains(const BubbleList& bubbles, const Ref<Bubble>& bubble) { return std::ranges::count(bubbles, bubble) > 0; }

}  // namespace

ThreeStarDoubleManager& ThreeStarDoubleManager::GetInstanse() { return Shared<ThreeStarDoubleManager>(); }

BubbleList ThreeStarDoubleManager::GetBubbleList(GameLogic& gameLogicModel, const Bubble* /*bubble*/) {
    gameLogic = &gameLogicModel;
    return GetStarBubbleList(kStars);
}

BubbleList ThreeStarDoubleManager::GetStarBubbleList(int length) const {
    using enum BlockerBubbleType;
    const int limit = std::min(length, GetScreenBubbleNum());
    BubbleList candidates = ScanRows(gameLogic->GetLevel(), CaculateStartIndex(), kScannedRows);
    // Stones and iron bubbles are left out, but other resting bubbles stay, coloured or not.
    std::erase_if(candidates, [](const Ref<Bubble>& bubble) {
        return !IsRestingOnBoard(*bubble) || IsBlockerOf(*bubble, {Stone, IronBubble});
    });
    BubbleList targets;
    for (int draw = 0; draw < limit && !candidates.empty(); ++draw) {
        const auto index = static_cast<std::ptrdiff_t>(DrawFromTop(static_cast<int>(candidates.size())));
        targets.push_back(candidates[static_cast<std::size_t>(index)]);
        // A drawn bubble leaves the candidates, so no bubble is targeted twice; the draws end
        // early when none are left.
        candidates.erase(candidates.begin() + index);
    }
    return targets;
}

BubbleList ThreeStarDoubleManager::GetClearBubble(GameLogic& gameLogicModel, const BubbleList& bubbleList) const {
    // The top of the field as it stands now: the board may have scrolled since the shot.
    const float topHeight = Shooter::Instance()->Field().limits.topHeight;
    BubbleList clear;
    for (const Ref<Bubble>& target : bubbleList) {
        // A target without a colour has no group and adds only itself.
        if (ColorBubble* colored = target->AsColor()) {
            for (const Ref<Bubble>& match : LevelUtils::GetMatches(gameLogicModel.GetLevel(), *colored, topHeight)) {
                // The groups of two targets can overlap, so a match that is already listed is
                // skipped.
                if (!Contains(clear, match)) clear.push_back(match);
            }
        }
        clear.push_back(target);
    }
    return clear;
}

int ThreeStarDoubleManager::GetScreenBubbleNum() const { return CountBubbles(gameLogic->GetLevel()); }

int ThreeStarDoubleManager::CaculateStartIndex() const { return LowestOccupiedRow(gameLogic->GetLevel()); }

PacManHorizontalManager& PacManHorizontalManager::GetInstanse() { return Shared<PacManHorizontalManager>(); }

BubbleList PacManHorizontalManager::GetBubbleList(GameLogic& gameLogicModel, Cell bubbleItem, PacManType pacType) {
    gameLogic = &gameLogicModel;
    return GetMatrice(bubbleItem.row, bubbleItem.column, pacType);
}

BubbleList PacManHorizontalManager::GetMatrice(int Row, int Column, PacManType pacType) const {
    const Level& level = gameLogic->GetLevel();
    return BubblesAt(level, GetPoses(Row, Column, level, pacType));
}

// Builds the triangle row by row, upwards from the pac-man. Where the two row lengths alternate, a
// sideways triangle loses one cell a row, from seven in its own row to one in the sixth row above;
// an upward one skips its own row and grows from two cells to seven. A type of neither kind gives
// an empty list.
CellPoints PacManHorizontalManager::GetPoses(int Row, int Column, const Level& level, PacManType pacType) {
    using enum PacManType;
    const bool sideways = pacType == LeftHorizontal || pacType == RightHorizontal;
    const bool upwards = pacType == LeftVertical || pacType == RightVertical;
    if (!sideways && !upwards) return {};
    CellPoints points;
    // How many of the rows climbed so far are of even length, and how many of odd: each shifts the edges of the
    // triangle half a cell, one way or the other.
    int even = 0;
    int odd = 0;
    // Near the top of the grid the climb stops at row 0 and the triangle is cut short.
    for (int k = 0; k <= kReach && Row - k >= 0; ++k) {
        const int row = Row - k;
        // Counted before the edges are worked out, because the row's own shift belongs to them;
        // the starting row shifts nothing. To the right from column 4, the first row covers 4 to
        // 10, a next row counted as even 4 to 9, and then an odd one 5 to 9.
        if (k > 0) ++(LevelUtils::NeedOffSet(level.RowLength(row)) ? even : odd);
        if (upwards && k == 0) continue;
        int first = Column - even;
        int last = Column + odd;
        if (pacType == LeftHorizontal) {
            first = Column - kReach + odd;
            last = Column - even;
        } else if (pacType == RightHorizontal) {
            first = Column + odd;
            last = Column + kReach - even;
        }
        const bool isTen = LevelUtils::NeedOffSet(level.RowLength(row));
        for (int column = first; column <= last; ++column) {
            const Vec2 point(column, row);
            // The edges may run past the side walls; only the cells inside the row are kept.
            if (NotOutRange(point, isTen, level)) points.push_back(point);
        }
    }
    return points;
}

bool PacManHorizontalManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

}  // namespace orbwright
