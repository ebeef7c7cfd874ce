/*
 * Turns a fused cell or a random draw into the lists of bubbles that the line fusions destroy;
 * nothing is destroyed here. Each picker is one shared object whose entry method stores the
 * `GameLogic` it is given, and the helpers read the level through that pointer, so the entry
 * method has to run first. Two pickers also carry state from one call to the next: the row bomb
 * and one-star remembers the bubbles already taken, and the lightning and row bomb remembers its
 * last row. That state outlives a fusion until it is cleared or replaced.
 */
#include "combos/line_combo_pickers.h"

#include <algorithm>

#include "combos/combination_bomb_manager.h"
#include "framework/singletons.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// The pickers look this many rows up from the lowest row that holds a bubble.
constexpr int kPickRows = 9;
// The column of two row bombs reaches this many rows up from the lowest row that holds a bubble.
constexpr int kColumnRows = 13;

// A row outside the level gives an empty list, and empty cells are skipped, so callers get no null
// entries.
BubbleList WholeRow(const Level& level, int row) {
    BubbleList bubbles;
    if (row < 0 || row >= level.RowCount()) return bubbles;
    for (const Ref<Bubble>& bubble : level.Tiles[row]) {
        if (bubble) bubbles.push_back(bubble);
    }
    return bubbles;
}

// The band of two lightnings, row by row upwards from the one above the centre.
const std::vector<PatternRow>& LightningBandRows() {
    // Rows an odd number of steps up lie half a cell off the centre's row, so their two column
    // lists differ by one; rows an even number of steps up line up with it, and both lists agree.
    static const std::vector<PatternRow> rows{
        {-1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
        {-2, {-2, -1, 0, 1, 2}, {-2, -1, 0, 1, 2}},
        {-3, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
        {-4, {-2, -1, 0, 1, 2}, {-2, -1, 0, 1, 2}},
    };
    return rows;
}

}  // namespace

// Row bomb and one-star.

HorizontalAndOneStarManager& HorizontalAndOneStarManager::GetInstanse() {
    return Shared<HorizontalAndOneStarManager>();
}

// The whole row goes into `bubbleList`, resting or not, so that the next star avoids it, while the
// returned line takes just the resting ones. The row scan meets the pick again, so the pick can
// appear twice in the line.
BubbleList HorizontalAndOneStarManager::BombAndStar(GameLogic& gameLogicModel) {
    gameLogic = &gameLogicModel;
    const BubbleList target = GetHorse();
    if (target.empty()) return {};
    const Ref<Bubble>& picked = target.front();
    bubbleList.emplace_back(picked);
    BubbleList line{picked};
    for (const Ref<Bubble>& bubble : GetMatrice(picked->Row, picked->Column)) {
        bubbleList.emplace_back(bubble);
        if (IsRestingOnBoard(*bubble)) line.push_back(bubble);
    }
    return line;
}

BubbleList HorizontalAndOneStarManager::GetHorse() {
    if (!gameLogic) return {};
    BubbleList candidates = ScanRows(gameLogic->GetLevel(), CaculateStartIndex(), kPickRows);
    CombinationBombManager& manager = CombinationBombManager::GetInstanse();
    // Claimed bubbles are dropped so that two effects don't go for the same target.
    std::erase_if(candidates, [&manager](const Ref<Bubble>& bubble) {
        return manager.IsClaimed(*bubble) || bubble->AsColor() == nullptr || !IsRestingOnBoard(*bubble);
    });
    if (candidates.empty()) return {};
    const int count = std::ssize(candidates);
    Ref<Bubble> picked;
    // Draws are made with repeats, at most one per candidate: five candidates give five tries. A
    // free bubble can therefore be missed by chance.
    for (int attempt = 0; attempt < count && !picked; ++attempt) {
        const Ref<Bubble>& drawn = candidates[DrawFromTop(count)];
        if (!IsTaken(drawn)) picked = drawn;
    }
    // When every try hit a taken bubble, any candidate will do, so a second line may fall on the
    // first one's row.
    if (!picked) picked = candidates[DrawFromTop(count)];
    manager.Claim(*picked);
    return {picked};
}

BubbleList HorizontalAndOneStarManager::GetMatrice(int Row, int /*Column*/) const {
    return WholeRow(gameLogic->GetLevel(), Row);
}

int HorizontalAndOneStarManager::CaculateStartIndex() const { return LowestOccupiedRow(gameLogic->GetLevel()); }

bool HorizontalAndOneStarManager::IsTaken(const Ref<Bubble>& bubble) const {
    return std::ranges::count(bubbleList, UseRef<Bubble>(bubble)) > 0;
}

// Two row bombs.

HorizontalBombDoubleManager& HorizontalBombDoubleManager::GetInstanse() {
    return Shared<HorizontalBombDoubleManager>();
}

// The row passes through `Destroyable`, while the column is appended as found. A bubble where the
// two cross can be listed twice.
BubbleList HorizontalBombDoubleManager::BombDouble(GameLogic& gameLogicModel, Cell bubbleItem) {
    gameLogic = &gameLogicModel;
    BubbleList bubbles = Destroyable(WholeRow(gameLogic->GetLevel(), bubbleItem.row));
    std::ranges::copy(GetBubblesVertical(bubbleItem), std::back_inserter(bubbles));
    return bubbles;
}

// The same column index in every row, so on the field the column steps half a cell from side to side.
BubbleList HorizontalBombDoubleManager::GetBubblesVertical(Cell bubbleItem) const {
    const Level& level = gameLogic->GetLevel();
    BubbleList bubbles;
    // Row numbers grow downwards: from row 20 this visits rows 20 to 8, and from row 5 it stops at
    // row 0 after six.
    for (int row = CaculateStartIndex(), scanned = 0; row >= 0 && scanned < kColumnRows; --row, ++scanned) {
        if (Bubble* bubble = level.GetTile({row, bubbleItem.column})) bubbles.emplace_back(bubble);
    }
    return bubbles;
}

int HorizontalBombDoubleManager::CaculateStartIndex() const { return LowestOccupiedRow(gameLogic->GetLevel()); }

// Two lightnings.

LightingDoubleManager& LightingDoubleManager::GetInstanse() { return Shared<LightingDoubleManager>(); }

BubbleList LightingDoubleManager::GetBubbleList(GameLogic& gameLogicModel, Cell bubbleItem) {
    gameLogic = &gameLogicModel;
    return Destroyable(GetLightningMatrice(bubbleItem.row, bubbleItem.column));
}

BubbleList LightingDoubleManager::GetLightningMatrice(int Row, int Column) const {
    const Level& level = gameLogic->GetLevel();
    return BubblesAt(level, GetPoses(Row, Column, level));
}

// Above a row that sits half a cell to the right, the band may reach the eleventh column.
CellPoints LightingDoubleManager::GetPoses(int Row, int Column, const Level& level) {
    // The centre row's own offset decides which column lists apply; a centre in row 8 gives a band
    // over rows 7 to 4.
    const bool isTen = !LevelUtils::NeedOffSet(level.RowLength(Row));
    return LayPattern(LightningBandRows(), {Row, Column}, isTen, level, &NotOutRange);
}

bool LightingDoubleManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

// Lightning and row bomb.

LightingAndHorizontalManager& LightingAndHorizontalManager::GetInstanse() {
    return Shared<LightingAndHorizontalManager>();
}

BubbleList LightingAndHorizontalManager::GetBubbleList(GameLogic& gameLogicModel, int row) {
    gameLogic = &gameLogicModel;
    huancunList = WholeRow(gameLogic->GetLevel(), row);
    // An empty row also forgets the previous line, so the next pick is measured from the caller's
    // own row.
    huancunRow = huancunList.empty() ? std::nullopt : std::optional(row);
    return huancunList;
}

BubbleList LightingAndHorizontalManager::GetRandomBubble(int ownRow) { return GetStarBubbleList(1, ownRow); }

BubbleList LightingAndHorizontalManager::GetStarBubbleList(int length, int ownRow) {
    const int limit = std::min(length, GetScreenBubbleNum());
    if (limit <= 0) return {};
    // Only rows above the last line; when another fusion has left no line, above this one's own.
    const int lineRow = huancunRow.value_or(ownRow);
    const int lowest = CaculateStartIndex();
    // The scan starts one row above the lowest: with `lowest` at 12 it begins at row 11.
    BubbleList candidates = ScanRows(gameLogic->GetLevel(), lowest > 0 ? lowest - 1 : 0, kPickRows);
    std::erase_if(candidates, [lineRow](const Ref<Bubble>& bubble) {
        return bubble->Row >= lineRow || IsBlockerOf(*bubble, {BlockerBubbleType::Stone}) || !IsRestingOnBoard(*bubble);
    });
    BubbleList picks;
    for (int draw = 0; draw < limit && !candidates.empty(); ++draw) {
        const auto at = candidates.begin() + DrawFromTop(static_cast<int>(candidates.size()));
        picks.push_back(*at);
        // Removing each pick keeps it from being drawn again; if candidates run out, fewer than
        // `limit` come back.
        candidates.erase(at);
    }
    return picks;
}

int LightingAndHorizontalManager::GetScreenBubbleNum() const { return CountBubbles(gameLogic->GetLevel()); }

int LightingAndHorizontalManager::CaculateStartIndex() const {
    const Level& level = gameLogic->GetLevel();
    // The search begins at the last row but one: with 15 rows, at row 13. If all rows looked at
    // are empty, that starting row is returned rather than a negative number.
    const int start = std::max(level.RowCount() - 2, 0);
    for (int row = start; row >= 0; --row) {
        if (!level.IsRowEmpty(row)) return row;
    }
    return start;
}

// The row must go along with the list, since it is the row that limits later picks.
void LightingAndHorizontalManager::Forget() {
    huancunList.clear();
    huancunRow.reset();
}

}  // namespace orbwright
