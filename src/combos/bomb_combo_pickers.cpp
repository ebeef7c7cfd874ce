/*
 * Chooses which bubbles a bomb fusion takes, by laying a fixed pattern of cells around a centre.
 * For a bomb with a star, BombAndStar stores the game logic, lets GetHorse draw and claim the
 * centre, and then adds the neighbours that can be blasted. For two bombs the centre is already
 * known, so the caller sets gameLogic and asks GetMatrice directly.
 */
#include "combos/bomb_combo_pickers.h"

#include <algorithm>

#include "bubbles/blockers.h"
#include "combos/combination_bomb_manager.h"
#include "framework/singletons.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

using enum BlockerBubbleType;

const std::vector<PatternRow>& BombAndStarRows() {
    static const std::vector<PatternRow> rows{
        {-1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
        {0, {-2, -1, 1, 2}, {-2, -1, 1, 2}},
        {1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
    };
    return rows;
}

const std::vector<PatternRow>& DoubleBombRows() {
    static const std::vector<PatternRow> rows{
        {-1, {-2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2}},
        {0, {-3, -2, -1, 1, 2, 3}, {-3, -2, -1, 1, 2, 3}},
        {1, {-2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2}},
    };
    return rows;
}

// The bomb picks from the nine lowest rows that hold bubbles.
constexpr int kScannedRows = 9;
// Must equal the number of cells in BombAndStarRows, 4 + 4 + 4. If the pattern changes and this
// doesn't, GetIsHorse fails for every bubble.
constexpr std::size_t kSurrounded = 12;

// What a blast around the pick takes: everything resting on the board but stones.
bool IsBlastable(const Bubble& bubble) { return !IsBlockerOf(bubble, {Stone}) && IsRestingOnBoard(bubble); }

}  // namespace

BombAndOneStarManager& BombAndOneStarManager::GetInstanse() { return Shared<BombAndOneStarManager>(); }

BubbleList BombAndOneStarManager::BombAndStar(GameLogic& gameLogicModel) {
    gameLogic = &gameLogicModel;
    BubbleList blast = GetHorse();
    if (blast.empty()) return blast;
    // Refers to the bubble, not to its place in the list, so it stays valid while push_back makes
    // the list grow. The pattern omits the centre, so the pick isn't added twice.
    const Bubble& target = *blast.front();
    for (const Ref<Bubble>& bubble : GetMatrice(target.Row, target.Column)) {
        if (IsBlastable(*bubble)) blast.push_back(bubble);
    }
    return blast;
}

// Tries random candidates for one that is well surrounded. With five candidates there are up to
// five draws. Only the final pick is claimed, not those rejected on the way.
BubbleList BombAndOneStarManager::GetHorse() {
    if (!gameLogic) return {};
    BubbleList candidates = ScanRows(gameLogic->GetLevel(), CaculateStartIndex(), kScannedRows);
    std::erase_if(candidates, [](const Ref<Bubble>& bubble) { return !IsFreeTarget(*bubble); });
    const int count = static_cast<int>(candidates.size());
    if (count == 0) return {};
    Ref<Bubble> pick;
    // As many tries as there are candidates, and the same one may come up again.
    for (int attempt = 0; attempt < count && !pick; ++attempt) {
        const Ref<Bubble>& drawn = candidates[static_cast<std::size_t>(DrawFromTop(count))];
        if (GetIsHorse(*drawn)) pick = drawn;
    }
    // This last draw skips the surrounded test, so a list with candidates still yields a pick on a
    // sparse board.
    if (!pick) pick = candidates[static_cast<std::size_t>(DrawFromTop(count))];
    CombinationBombManager::GetInstanse().Claim(*pick);
    return {pick};
}

// Eleven neighbours are not enough, so a bubble at the side of the board or next to a gap doesn't
// qualify. Neither does one with twelve stones around it.
bool BombAndOneStarManager::GetIsHorse(const Bubble& bubble) const {
    const BubbleList around = GetMatrice(bubble.Row, bubble.Column);
    return around.size() == kSurrounded &&
           std::ranges::any_of(around, [](const Ref<Bubble>& other) { return IsBlastable(*other); });
}

BubbleList BombAndOneStarManager::GetMatrice(int Row, int Column) const {
    const Level& level = gameLogic->GetLevel();
    return BubblesAt(level, GetPoses(Row, Column, level));
}

CellPoints BombAndOneStarManager::GetPoses(int Row, int Column, const Level& level) {
    return LayPattern(BombAndStarRows(), {Row, Column}, true, level, &NotOutRange);
}

bool BombAndOneStarManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

int BombAndOneStarManager::CaculateStartIndex() const { return LowestOccupiedRow(gameLogic->GetLevel()); }

BombDoubleComboManager& BombDoubleComboManager::GetInstanse() { return Shared<BombDoubleComboManager>(); }

// Needs gameLogic set beforehand, as BombDoubleCombo does. Unlike BombAndStar, it doesn't filter
// by IsBlastable, so stones in the pattern are returned too.
BubbleList BombDoubleComboManager::GetMatrice(int Row, int Column) const {
    const Level& level = gameLogic->GetLevel();
    return BubblesAt(level, GetPoses(Row, Column, level));
}

CellPoints BombDoubleComboManager::GetPoses(int Row, int Column, const Level& level) {
    return LayPattern(DoubleBombRows(), {Row, Column}, true, level, &NotOutRange);
}

bool BombDoubleComboManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

}  // namespace orbwright
