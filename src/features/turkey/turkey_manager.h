// The turkey of a turkey level. It stands in an empty cell low in the board and, each time the board has settled after
// a shot, climbs to the highest empty cell that it can reach. The board drops rows far below it to follow it, and when
// it reaches the top row it flies off and its partner is fetched.
#pragma once

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "level/game_info.h"

namespace orbwright {

class BubbleFactory;
class FxPool;
class GameLogic;
class GameScreen;
class TurkeyBubble;
class TurkeyFriendItem;

// A node of the path search: f = g + h.
struct ANode {
    Vec2 point{0};
    std::shared_ptr<const ANode> parent;
    int fn = 0;
    int gn = 0;
    int hn = 0;
};

// One for each runtime, bound anew by every turkey level.
class TurkeyManager {
public:
    static TurkeyManager& GetInstanse();

    // When the level's opening has ended: binds this level and puts the turkey and its partner on the board.
    void SetInitTurkey(GameScreen& screen, GameLogic& logic, FxPool& fx, BubbleFactory& factory, const LevelInfo& info,
                       const std::vector<std::vector<Vec2>>& positions);
    // The board has settled after a shot, whether it moved or not.
    void OnScrollUpdate(float y, float time, const std::vector<std::vector<Vec2>>& positions);
    // A restart: the turkey and the partner go back to their pools.
    void ClearTurkey();

    // The grid rules, on the bound level. Cells are (column, row).

    // The lowest row that holds a bubble, or the last row when none does.
    int CaculateStartIndex() const;
    // The cells of that row where the turkey may start: every empty one but the row's last cell.
    std::vector<Vec2> StartCandidates() const;
    // Fills the region breadth-first from the list, through empty cells.
    void GetPosList(std::vector<Vec2> list);
    // Brings the region up to date with the board: grown from every cell it holds, then emptied of occupied cells.
    void AddPosList();
    void ClearPosList();
    // The first cell of the region in the highest row.
    std::optional<Vec2> IndexVecIsUpPos() const;
    // The path from start to target through empty cells, target first; empty when there is none.
    std::vector<Vec2> Execute(Vec2 start, Vec2 target);
    static int ManHattan(Vec2 from, Vec2 to);
    bool IsReachable(Vec2 cell) const;

    const std::vector<Vec2>& Region() const { return isLujingList; }
    const std::vector<Vec2>& Path() const { return PassPosList; }
    Vec2 TurkeyCell() const { return turkeyIndexPos; }
    bool IsFinished() const { return isThePathfindingOver; }
    Ref<TurkeyBubble> Turkey() const { return turkeyItem; }
    Ref<TurkeyFriendItem> Partner() const { return turkeyFriend; }

    // The board scrolled for the turkey in the present step.
    bool isScrollForTurkey = false;

private:
    // The search's open table, read slot by slot. A freed slot is taken again by the next entry, the most recently
    // freed first, so ties in f go to the node in the earlier slot.
    class OpenTable {
    public:
        void Clear();
        bool IsEmpty() const { return count == 0; }
        std::optional<std::size_t> Find(Vec2 point) const;
        void Add(std::shared_ptr<const ANode> node);
        void Replace(std::size_t slot, std::shared_ptr<const ANode> node) { slots[slot] = std::move(node); }
        // The first node of lowest f.
        std::size_t FindMinFn() const;
        const ANode& At(std::size_t slot) const { return *slots[slot]; }
        std::shared_ptr<const ANode> Take(std::size_t slot);

    private:
        std::vector<std::shared_ptr<const ANode>> slots;
        std::vector<std::size_t> freed;
        std::size_t count = 0;
    };

    void CreatTurkey();
    void GetPos(Vec2 cell, std::vector<Vec2>& found);
    void UpdataTurkeyPos();
    void FillMissingPositions() const;
    void TurkeyPosPathfinding(std::optional<Vec2> target);
    void AddToOpenList(const std::shared_ptr<const ANode>& current, Vec2 cell);

    // The walk, one step after another.
    void PlayGo(bool turning);
    void SetTurkeyMove(Vec3 destination, bool turning, float partnerSeconds);
    void OnStepMoved();
    // Gives the step's input lock back once the step is over.
    Routine IEUnlock(Tween move);
    void DropAndAettlement(Vec3& destination);
    int GetDir(Vec3 from, Vec3 to) const;
    void SetRotate(int direction);
    // Row 0 is reached.
    void ReachTop();
    void ClearBubbleAll();
    void OnWin();

    // The grid of the level being played.
    Level& level() const;
    bool IsEmpty(Vec2 cell) const;
    Vec3 CellPosition(Vec2 cell) const;
    float TopRowY() const;

    Ref<GameLogic> gameLogic;
    Ref<BubbleFactory> bubbleFactory;
    Ref<GameScreen> gameScreen;
    Ref<FxPool> fxPool;
    Vec2 turkeyIndexPos{0};
    Ref<TurkeyBubble> turkeyItem;
    Ref<TurkeyFriendItem> turkeyFriend;
    std::vector<Vec2> PassPosList;
    std::vector<Vec2> isLujingList;
    bool isThePathfindingOver = false;
    int pathLen = 0;
    Vec2 oldPos{0};
    OpenTable openList;
    std::vector<Vec2> closedList;
    Vec2 dist{0};
    int posIndex = 0;
    Tween m_turkeyTweener;
    std::vector<BubbleList> bubbleList;
    bool m_haveDesBubble = false;
};

}  // namespace orbwright
