/*
 * Chooses the bubbles that a star booster hits. The search starts at the lowest occupied row and
 * goes up a limited number of rows, preferring bubbles with a large enough colour group and
 * filling up with others when too few are found. Each pick is claimed with the combination bomb
 * manager, whose claims also keep bubbles out of the candidates. The picks are then widened to
 * their whole colour groups.
 */
#include "rules/buff_bubble_manager.h"

#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "bubbles/falling.h"
#include "combos/combination_bomb_manager.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace StarTargets {
namespace {

// The top line as it is now. The stars pick a while after the shot, and the field may have moved since the last aim.
float TopHeight() { return Shooter::Instance()->Field().limits.topHeight; }

// From the start row upward, each row from the left.
BubbleList Candidates(const Level& level, int startRow, int rows) {
    BubbleList candidates;
    // With start row 9 and a limit of 4, rows 9 to 6 are looked at; near the top the walk ends at
    // row 0.
    for (int row = startRow; row >= 0 && startRow - row < rows; --row) {
        for (int column = 0; column < level.RowLength(row); ++column) {
            if (Bubble* bubble = level.GetTile({row, column}); bubble != nullptr && IsCandidate(*bubble))
                candidates.emplace_back(bubble);
        }
    }
    return candidates;
}

// The list must not be empty. Of four candidates, the skipping rule draws 3 to 1 and the plain one
// 0 to 3.
std::size_t Draw(const BubbleList& candidates, const Rule& rule) {
    const int count = static_cast<int>(candidates.size());
    // Drawn from the top end down to 1: the first candidate comes out only when it is the last.
    return static_cast<std::size_t>(rule.skipsFirst ? Random().Range(count - 1, 0) : Random().Range(0, count));
}

}  // namespace

bool IsCandidate(const Bubble& bubble) {
    using enum BlockerBubbleType;
    if (CombinationBombManager::GetInstanse().IsClaimed(bubble)) return false;
    if (const Ref<Falling> falling = bubble.Self().Get<Falling>(); falling && falling->IsFalling()) return false;
    if (const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble))
        return blocker->Type != Stone && blocker->Type != IronBubble && blocker->Type != PlaceHolderBubble;
    return dynamic_cast<const TransparentBubble*>(&bubble) == nullptr;
}

bool PassesGroupTest(const Level& level, Bubble& bubble, std::size_t groupAbove) {
    ColorBubble* colored = bubble.AsColor();
    // Strictly more than the limit: with 2, a group needs three members.
    return colored != nullptr && LevelUtils::GetMatches(level, *colored, TopHeight()).size() > groupAbove;
}

BubbleList Pick(const Level& level, const Rule& rule, int startRow, int length) {
    BubbleList candidates = Candidates(level, startRow, rule.rows);
    if (candidates.empty()) return {};
    length = std::min(length, OccupiedCells(level));
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    BubbleList picks;
    const auto take = [&](std::size_t index) {
        // The reference is copied before the erase, which shifts the list and would leave the
        // index on another bubble.
        const Ref<Bubble> pick = candidates[index];
        picks.push_back(pick);
        claims.Claim(*pick);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        return pick;
    };
    // A draw that misses the group test takes nothing, and is not drawn again.
    for (int turn = 0; turn < length && !candidates.empty(); ++turn) {
        // With three wanted and one miss, this loop ends with two picks and the filling loop below
        // draws the third.
        const std::size_t index = Draw(candidates, rule);
        if (!PassesGroupTest(level, *candidates[index], rule.groupAbove)) continue;
        const Ref<Bubble> pick = take(index);
        // The whole group leaves the list, so the next pick comes from another group. The colour
        // is certain here, because the group test has passed.
        for (const Ref<Bubble>& member : LevelUtils::GetMatches(level, *pick->AsColor(), TopHeight()))
            std::erase(candidates, member);
    }
    // Filling up asks for no group and removes only the pick itself, so bubbles without a colour
    // can come in here.
    for (auto missing = length - std::ssize(picks); missing > 0 && !candidates.empty(); --missing)
        take(Draw(candidates, rule));
    return picks;
}

BubbleList WithColorGroups(const Level& level, const BubbleList& picks) {
    BubbleList targets = picks;
    // Walks the picks and not the growing target list. Two picks in one group add its members
    // once.
    for (const Ref<Bubble>& pick : picks) {
        ColorBubble* colored = pick->AsColor();
        if (colored == nullptr) continue;
        for (const Ref<Bubble>& member : LevelUtils::GetMatches(level, *colored, TopHeight())) {
            if (std::ranges::count(targets, member) == 0) targets.push_back(member);
        }
    }
    return targets;
}

int OccupiedCells(const Level& level) { return static_cast<int>(level.Bubbles().size()); }

int StartRow(const Level& level, int alsoRow) {
    for (int row = level.RowCount() - 1; row >= 0; --row) {
        // A row given as alsoRow counts as occupied even when it is empty.
        if (row == alsoRow || !level.IsRowEmpty(row)) return row;
    }
    return level.RowCount() - 1;
}

}  // namespace StarTargets

BuffBubbleManager& BuffBubbleManager::GetInstanse() {
    std::unique_ptr<BuffBubbleManager>& instanse = Shared<Held>().instanse;
    if (!instanse) instanse = std::make_unique<BuffBubbleManager>();
    return *instanse;
}

BubbleList BuffBubbleManager::Resolve(GameLogic& _gameLogic, const Bubble* /*shotBubble*/, BoosterBubbleType Type,
                                      int row, int colum) {
    Row = row;
    Column = colum;
    gameLogic = _gameLogic;
    // OneStar gets one pick and every other type three.
    const BubbleList picks = GetStarBubbleList(Type == BoosterBubbleType::OneStar ? 1 : 3);
    return StarTargets::WithColorGroups(GameInfo::Current().level, picks);
}

BubbleList BuffBubbleManager::GetStarBubbleList(int length) const {
    return StarTargets::Pick(GameInfo::Current().level, kRule, CaculateStartIndex(), length);
}

int BuffBubbleManager::GetScreenBubbleNum() const { return StarTargets::OccupiedCells(GameInfo::Current().level); }

int BuffBubbleManager::CaculateStartIndex() const { return StarTargets::StartRow(GameInfo::Current().level); }

bool BuffBubbleManager::ResolveIsClear(Bubble& bubble) const {
    return StarTargets::PassesGroupTest(GameInfo::Current().level, bubble, kRule.groupAbove);
}

}  // namespace orbwright
