/*
 * Answers the aim's question whether two bubbles would fuse, and picks colour bubbles, spread over
 * the low rows, for a fusion to work on. A pick starts in GetBubbleList, which empties
 * recordBubbleList; GetStarBubbleList then scans and filters the rows, and GetDeleteBubbleList
 * draws from what is left. The record carries barred neighbours from one draw to the next, so
 * calling a later step directly works with whatever the last pick left in it.
 */
#include "combos/combination_bubble_manager.h"

#include <algorithm>

#include "bubbles/board_picks.h"
#include "combos/combination_bomb_manager.h"
#include "level/game_info.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// The preview fuses from the same level on as the shot.
constexpr int kLastLevelWithoutFusions = 16;
// The start row and the ten above it.
constexpr int kScannedRows = 11;
constexpr int kMostPerRow = 2;
constexpr std::size_t kFullNeighbourhood = 6;

// Accepts null, and counts a bubble whose destruction has begun as already gone.
bool IsPresent(const Bubble* bubble) { return bubble != nullptr && bubble->IsLive() && !bubble->IsBeingDestroyed; }

bool Contains(const BubbleList& bubbles, const Bubble& bubble) {
    return std::ranges::any_of(bubbles, [&bubble](const Ref<Bubble>& listed) { return listed.Get() == &bubble; });
}

}  // namespace

CombinationBubbleManager& CombinationBubbleManager::GetInstanse() { return Shared<CombinationBubbleManager>(); }

bool CombinationBubbleManager::ResolveCombination(const Bubble* shotBubble, const Bubble* propBubble,
                                                  const GameLogic& logic) const {
    // Has to come before IsPair, which takes references.
    if (!IsPresent(shotBubble) || !IsPresent(propBubble)) return false;
    if (logic.GetTargetLevel() <= kLastLevelWithoutFusions) return false;
    return CombinationBombManager::IsPair(*shotBubble, *propBubble);
}

const Level& CombinationBubbleManager::level() const { return GameInfo::Current().level; }

BubbleList CombinationBubbleManager::GetBubbleList(GameLogic& gameLogicModel, const Bubble* /*bubble*/, int bubbleNum) {
    gameLogic = &gameLogicModel;
    // Bars from an earlier pick would otherwise shut out bubbles in this one.
    recordBubbleList = {};
    return GetStarBubbleList(bubbleNum);
}

BubbleList CombinationBubbleManager::GetStarBubbleList(int length) {
    const int limit = std::min(length, GetScreenBubbleNum());
    BubbleList candidates = ScanRows(level(), CaculateStartIndex(), kScannedRows);
    std::erase_if(candidates, [](const Ref<Bubble>& bubble) { return !IsFreeColorTarget(*bubble); });
    return GetDeleteBubbleList(std::move(candidates), limit);
}

BubbleList CombinationBubbleManager::GetDeleteBubbleList(BubbleList bubbleList, int bubbleNum) {
    BubbleList picked;
    // The number of draws is fixed here, and a rejected draw is not repeated, so the result can be
    // shorter than asked. With eight candidates and three wanted there are three draws; if the
    // second hits a barred bubble, two are returned.
    const int attempts = std::min(static_cast<int>(bubbleList.size()), bubbleNum);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int index = DrawFromTop(static_cast<int>(bubbleList.size()));
        // Each pick removes more than itself, so the list can run out before the draws do: three
        // candidates that all touch are gone after the first.
        if (index < 0 || bubbleList.empty()) continue;
        const Ref<Bubble> bubble = bubbleList[static_cast<std::size_t>(index)];
        // A barred bubble stays among the candidates and can be drawn again, at the cost of
        // another draw.
        if (Contains(recordBubbleList, *bubble)) continue;
        // Called for the neighbours that it records; the answer is not needed here.
        GetIsHorse(*bubble);
        if (GetRowBubbleNum(picked, bubble->Row) >= kMostPerRow) continue;
        picked.push_back(bubble);
        // The second pick of a row removes the whole row from the candidates, itself included; the
        // first removes only itself.
        if (GetRowBubbleNum(picked, bubble->Row) >= kMostPerRow) {
            DeleteRowBubbleList(bubbleList, bubble->Row);
        } else {
            std::erase(bubbleList, bubble);
        }
        // Dropping the neighbours of each pick is what keeps two picks from touching.
        DeleteBubbleList(bubbleList, bubble->Row, bubble->Column);
    }
    return picked;
}

int CombinationBubbleManager::GetScreenBubbleNum() const { return CountBubbles(level()); }

int CombinationBubbleManager::CaculateStartIndex() const { return LowestOccupiedRow(level()); }

BubbleList CombinationBubbleManager::GetMatrice(int Row, int Column) const {
    return LevelUtils::GetNeighbours(level(), {Row, Column});
}

// Adds to recordBubbleList only when it returns true. With fewer than six neighbours, as at a side
// wall, it records nothing.
bool CombinationBubbleManager::GetIsHorse(const Bubble& bubble) {
    const BubbleList neighbours = GetMatrice(bubble.Row, bubble.Column);
    if (neighbours.size() < kFullNeighbourhood) return false;
    const bool anyResting = std::ranges::any_of(neighbours, [](const Ref<Bubble>& neighbour) {
        // A stone does not count as resting here, yet it is recorded with the others once some
        // other neighbour rests.
        return !IsBlockerOf(*neighbour, {BlockerBubbleType::Stone}) && IsRestingOnBoard(*neighbour);
    });
    if (!anyResting) return false;
    recordBubbleList.insert(recordBubbleList.end(), neighbours.begin(), neighbours.end());
    return true;
}

int CombinationBubbleManager::GetRowBubbleNum(const BubbleList& bubbleList, int row) {
    return static_cast<int>(std::ranges::count(bubbleList, row, &Bubble::Row));
}

void CombinationBubbleManager::DeleteRowBubbleList(BubbleList& bubbleList, int row) {
    std::erase_if(bubbleList, [row](const Ref<Bubble>& bubble) { return bubble->Row == row; });
}

void CombinationBubbleManager::DeleteBubbleList(BubbleList& bubbleList, int row, int column) const {
    for (const Ref<Bubble>& neighbour : GetMatrice(row, column)) std::erase(bubbleList, neighbour);
}

}  // namespace orbwright
