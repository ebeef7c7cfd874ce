/*
 * Moves the turkey through the empty cells of the board, one walk for each time the board settles.
 * OnScrollUpdate refreshes the known region, picks its highest cell, searches a path there and
 * starts the walk; PlayGo, SetTurkeyMove and OnStepMoved then call one another until the path is
 * used up. A walk ends in a goal check or, in row 0, in ReachTop, whose animations lead to OnWin.
 * SetInitTurkey must run first, since it binds the level that the grid methods read. Cells are
 * kept as (column, row) with row 0 at the top, so climbing lowers y.
 */
#include "features/turkey/turkey_manager.h"

#include <ranges>

#include "bubbles/falling.h"
#include "combos/fx_pool.h"
#include "features/turkey/turkey_bubble.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

// One duration serves the move, the turn and the wait before the input lock is given back.
constexpr float kStepSeconds = 0.18F;
constexpr float kPartnerSlowSeconds = 0.18F;
constexpr float kPartnerQuickSeconds = 0.1F;
// The lowest occupied row drops once it lies this many rows below the turkey.
constexpr int kDropDistance = 6;
// How many rows from the bottom up burst when the turkey reaches the top.
constexpr int kClearedRows = 10;
// Offsets smaller than this count as no movement when GetDir chooses a direction.
constexpr float kStill = 0.1F;

bool Holds(const std::vector<Vec2>& cells, Vec2 cell) { return std::ranges::find(cells, cell) != cells.end(); }

int Row(Vec2 cell) { return static_cast<int>(cell.y); }
int Column(Vec2 cell) { return static_cast<int>(cell.x); }
// The order flips here: a Vec2 holds the column first, a Cell the row first.
Cell CellOf(Vec2 cell) { return {Row(cell), Column(cell)}; }

// Angles of the turkey's directions, about z.
float AngleOf(int direction) {
    // Indexed by the result of GetDir: 1 and 6 lean slightly for going up, 2 and 5 point sideways,
    // 3 and 4 downwards. Slot 0 and numbers out of range mean upright.
    static constexpr std::array<float, 7> kAngles{0, 5, 90, 150, -150, -90, -5};
    return direction >= 1 && direction < static_cast<int>(kAngles.size()) ? kAngles.at(direction) : 0;
}

}  // namespace

TurkeyManager& TurkeyManager::GetInstanse() { return Shared<TurkeyManager>(); }

void TurkeyManager::SetInitTurkey(GameScreen& screen, GameLogic& logic, FxPool& fx, BubbleFactory& factory,
                                  const LevelInfo& /*info*/, const std::vector<std::vector<Vec2>>& /*positions*/) {
    // Each turkey level starts from nothing that an earlier one left.
    m_turkeyTweener.Kill();
    *this = TurkeyManager();
    // These bindings have to follow the reset, which would wipe them, and precede CreatTurkey,
    // which reaches the board through gameLogic.
    gameScreen = &screen;
    gameLogic = &logic;
    fxPool = &fx;
    bubbleFactory = &factory;
    CreatTurkey();
}

void TurkeyManager::OnScrollUpdate(float /*y*/, float /*time*/, const std::vector<std::vector<Vec2>>& /*positions*/) {
    // A settle in the middle of a walk drops the rest of it. The new path starts from
    // turkeyIndexPos, which PlayGo has already set to the cell the turkey was heading for.
    m_turkeyTweener.Kill();
    UpdataTurkeyPos();
}

void TurkeyManager::ClearTurkey() {
    m_turkeyTweener.Kill();
    // Each reference is emptied before its object goes back, so a second call returns nothing
    // twice, and a later settle finds no turkey and stops at once.
    if (const Ref<TurkeyBubble> turkey = std::exchange(turkeyItem, {})) ReturnToPool(turkey->Self());
    if (const Ref<TurkeyFriendItem> partner = std::exchange(turkeyFriend, {})) ReturnToPool(partner->Self());
}

// The grid.

Level& TurkeyManager::level() const { return gameLogic->GetLevel(); }

bool TurkeyManager::IsEmpty(Vec2 cell) const { return level().GetTile(CellOf(cell)) == nullptr; }

Vec3 TurkeyManager::CellPosition(Vec2 cell) const {
    // The checked access throws for a row without positions, which is why FillMissingPositions
    // runs before a walk.
    const Vec2 at = GameInfo::Current().tilePositions.at(Row(cell)).at(Column(cell));
    return WithZ(at, turkeyItem ? turkeyItem->Self().Position().z : 0);
}

float TurkeyManager::TopRowY() const { return GameInfo::Current().tilePositions.at(0).at(0).y; }

// Rows are counted from the position table, not from the level. With 12 rows of positions and rows
// 9 to 11 empty the result is 8.
int TurkeyManager::CaculateStartIndex() const {
    const int last = static_cast<int>(GameInfo::Current().tilePositions.size()) - 1;
    for (int row = last; row >= 0; --row) {
        if (!level().IsRowEmpty(row)) return row;
    }
    return last;
}

std::vector<Vec2> TurkeyManager::StartCandidates() const {
    const int row = CaculateStartIndex();
    std::vector<Vec2> candidates;
    for (int column = 0; column < level().RowLength(row) - 1; ++column) {
        const Vec2 cell(static_cast<float>(column), static_cast<float>(row));
        if (IsEmpty(cell)) candidates.push_back(cell);
    }
    return candidates;
}

void TurkeyManager::CreatTurkey() {
    const std::vector<Vec2> candidates = StartCandidates();
    // A turkey level leaves a free cell in its lowest row, other than the row's last.
    if (candidates.empty()) throw Fault("a turkey level needs an empty cell in its lowest row, other than the last");
    // The last candidate is never drawn, unless it is the only one.
    const int drawn = Random().Range(0, static_cast<int>(candidates.size()) - 1);
    turkeyIndexPos = oldPos = candidates.at(drawn);
    const Vec3 at = WithZ(GameInfo::Current().tilePositions.at(Row(turkeyIndexPos)).at(Column(turkeyIndexPos)), 0);

    isLujingList.clear();
    // The turkey's own cell is not entered first; it joins the region as the neighbour of a
    // neighbour. A turkey with no empty cell around it therefore starts with an empty region.
    GetPosList({turkeyIndexPos});

    PlayFx(fxPool->SnakeBubbleStartParticlesPool, at);
    BubblePool& pools = bubbleFactory->Pools();
    turkeyItem = pools.TurkeyPool()->GetAt(at)->Get<TurkeyBubble>();
    turkeyItem->Self().SetRotation(0);
    turkeyFriend = pools.TurkeyFriendPool()->GetAt(Vec3(at.x, TopRowY(), at.z))->Get<TurkeyFriendItem>();
    SoundPlayer::PlaySoundFx("60");
    turkeyItem->PlayTurkeyType(TurkeyType::turkey_idle);
    turkeyFriend->PlayTurkeyType(TurkeyBgType::partner_loop);
}

// The region of empty cells that the turkey knows.

void TurkeyManager::GetPos(Vec2 cell, std::vector<Vec2>& found) {
    for (const Vec2 neighbour : LevelUtils::GetNeighboursPos(level(), CellOf(cell))) {
        // A cell enters the region at the moment it is found, so it is never found twice, and that
        // is what brings GetPosList to an end.
        if (!IsEmpty(neighbour) || Holds(isLujingList, neighbour)) continue;
        isLujingList.push_back(neighbour);
        found.push_back(neighbour);
    }
}

// The list is taken by value because AddPosList passes the region itself, which GetPos extends
// during the walk. Indexes are used instead of iterators since the insertions may move the list's
// storage.
void TurkeyManager::GetPosList(std::vector<Vec2> list) {
    while (!list.empty()) {
        std::vector<Vec2> found;
        // What a pass finds joins the list that it walks, so the pass goes on through it.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::size_t before = found.size();
            GetPos(list[i], found);
            list.insert(list.end(), found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
        }
        list = std::move(found);
    }
}

void TurkeyManager::AddPosList() {
    // An empty region is started again from the cells next to the turkey, in case a shot has
    // opened one of them.
    if (isLujingList.empty()) {
        std::vector<Vec2> found;
        GetPos(turkeyIndexPos, found);
    }
    if (isLujingList.empty()) return;
    // Growth comes before the clearing, so a known cell that has since been filled still passes
    // the search on to its empty neighbours before it is dropped.
    GetPosList(isLujingList);
    ClearPosList();
}

void TurkeyManager::ClearPosList() {
    // Walking backwards keeps an erase from shifting cells not yet checked, and testing before the
    // decrement lets an empty list end the loop without wrapping around.
    for (std::size_t i = isLujingList.size(); i-- > 0;) {
        if (!IsEmpty(isLujingList[i])) isLujingList.erase(isLujingList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::optional<Vec2> TurkeyManager::IndexVecIsUpPos() const {
    // The smallest y is the highest row, and a tie goes to the cell found first: of (3,4), (5,2)
    // and (1,2) it picks (5,2).
    const auto highest = std::ranges::min_element(isLujingList, {}, &Vec2::y);
    return highest != isLujingList.end() ? std::optional(*highest) : std::nullopt;
}

// The board has settled.

void TurkeyManager::UpdataTurkeyPos() {
    if (!turkeyItem) return;
    AddPosList();
    const std::optional<Vec2> target = IndexVecIsUpPos();
    PassPosList.clear();
    FillMissingPositions();
    TurkeyPosPathfinding(target);
}

void TurkeyManager::FillMissingPositions() const {
    GameInfo& info = GameInfo::Current();
    std::vector<std::vector<Vec2>>& positions = info.tilePositions;
    if (static_cast<int>(positions.size()) == level().RowCount()) return;
    // Only rows past the end of the table are added: with 10 rows of positions and 12 in the
    // level, rows 10 and 11 are computed and the existing ones keep their values.
    for (int row = static_cast<int>(positions.size()); row < level().RowCount(); ++row) {
        std::vector<Vec2>& cells = positions.emplace_back();
        for (int column = 0; column < level().RowLength(row); ++column)
            cells.push_back(LevelUtils::CalculatePosition(info, {row, column}));
    }
}

void TurkeyManager::TurkeyPosPathfinding(std::optional<Vec2> target) {
    if (target) PassPosList = Execute(turkeyIndexPos, *target);
    pathLen = static_cast<int>(PassPosList.size());
    if (PassPosList.empty()) {
        // The turkey cannot move, but the shot may still have ended the level.
        gameLogic->CheckGoals();
        return;
    }
    // The path has its target first, so the walk counts down. A path of 4 cells begins at index 3,
    // the cell the turkey already occupies, and the first step takes it to that cell's present
    // position.
    posIndex = pathLen - 1;
    PlayGo(false);
}

// The path search.

void TurkeyManager::OpenTable::Clear() {
    slots.clear();
    freed.clear();
    count = 0;
}

std::optional<std::size_t> TurkeyManager::OpenTable::Find(Vec2 point) const {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] && slots[slot]->point == point) return slot;
    }
    return std::nullopt;
}

void TurkeyManager::OpenTable::Add(std::shared_ptr<const ANode> node) {
    ++count;
    // Slots are reused, never removed, so the index of any other open node stays valid while the
    // search runs.
    if (!freed.empty()) {
        slots[freed.back()] = std::move(node);
        freed.pop_back();
        return;
    }
    slots.push_back(std::move(node));
}

std::size_t TurkeyManager::OpenTable::FindMinFn() const {
    std::optional<std::size_t> best;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The strict comparison keeps the earlier slot on a tie. An empty table would make value()
        // throw, so the caller checks IsEmpty first.
        if (slots[slot] && (!best || slots[slot]->fn < slots[*best]->fn)) best = slot;
    }
    return best.value();
}

std::shared_ptr<const ANode> TurkeyManager::OpenTable::Take(std::size_t slot) {
    --count;
    freed.push_back(slot);
    return std::exchange(slots[slot], nullptr);
}

int TurkeyManager::ManHattan(Vec2 from, Vec2 to) {
    // This is an estimate, not a count of steps: (3,5) and (4,4) give 2, although a diagonal move
    // can join them in one.
    return std::abs(Column(from) - Column(to)) + std::abs(Row(from) - Row(to));
}

bool TurkeyManager::IsReachable(Vec2 cell) const {
    const int row = Row(cell);
    const int column = Column(cell);
    // The bounds are tested before the board is read, because Execute offers neighbours without
    // checking whether they lie on it.
    return row >= 0 && column >= 0 && row < level().Rows && column < level().RowLength(row) && IsEmpty(cell);
}

void TurkeyManager::AddToOpenList(const std::shared_ptr<const ANode>& current, Vec2 cell) {
    if (!IsReachable(cell) || Holds(closedList, cell)) return;
    // Each step costs 1. From a node with gn 2, a cell at (3,5) with its target at (3,1) gets gn
    // 3, hn 4 and fn 7.
    const int gn = current->gn + 1;
    const int hn = ManHattan(cell, dist);
    auto node = std::make_shared<const ANode>(ANode{cell, current, gn + hn, gn, hn});
    if (const auto open = openList.Find(cell)) {
        // The estimate depends on the cell alone, so a lower fn means a shorter way from the
        // start. The better node takes over the same slot and with it the same place in ties.
        if (node->fn < openList.At(*open).fn) openList.Replace(*open, std::move(node));
        return;
    }
    openList.Add(std::move(node));
}

// A* search over the six neighbours of each cell. The start is not tested for being empty, and
// when it is also the target the path is that single cell.
std::vector<Vec2> TurkeyManager::Execute(Vec2 start, Vec2 target) {
    dist = target;
    openList.Clear();
    closedList.clear();
    const int hn = ManHattan(start, target);
    openList.Add(std::make_shared<const ANode>(ANode{start, nullptr, hn, 0, hn}));
    while (!openList.IsEmpty()) {
        const std::size_t slot = openList.FindMinFn();
        if (openList.At(slot).point == target) {
            std::vector<Vec2> path;
            // Following the parents from the target back to the start gives the path target first.
            // The shared parent pointers keep nodes alive after they have left the open table.
            for (const ANode* node = &openList.At(slot); node != nullptr; node = node->parent.get())
                path.push_back(node->point);
            return path;
        }
        const std::shared_ptr<const ANode> current = openList.Take(slot);
        closedList.push_back(current->point);
        const float c = current->point.x;
        const float r = current->point.y;
        // Neighbouring rows are shifted by half a cell, so the second neighbour above and below
        // lies to the right or left depending on the row. With s = 1, cell (4,6) touches (4,5),
        // (5,5), (3,6), (5,6), (5,7) and (4,7). Their order here also decides ties, since it sets
        // the order of the slots.
        const float s = LevelUtils::NeedOffSet(level().RowLength(Row(current->point))) ? 1 : -1;
        for (const Vec2 next :
             {Vec2(c, r - 1), Vec2(c + s, r - 1), Vec2(c - 1, r), Vec2(c + 1, r), Vec2(c + s, r + 1), Vec2(c, r + 1)})
            AddToOpenList(current, next);
    }
    return {};
}

// The walk.

void TurkeyManager::PlayGo(bool turning) {
    // After the last step posIndex is -1, and the turkey is turned upright again.
    if (PassPosList.empty() || posIndex < 0) {
        SetRotate(0);
        return;
    }
    m_turkeyTweener.Kill();
    // A path of one cell is no journey, so the turkey keeps its present look. Once the top is
    // reached the happy look must not be replaced.
    if (!isThePathfindingOver && pathLen > 1) turkeyItem->PlayTurkeyType(TurkeyType::turkey_fly);
    // The cell is updated when the step starts, not when it ends, so a path requested in between
    // begins at the right place.
    turkeyIndexPos = PassPosList.at(posIndex);
    Vec3 destination = CellPosition(turkeyIndexPos);
    isScrollForTurkey = false;
    float partnerSeconds = kPartnerQuickSeconds;
    // A row may drop only below the top row, on a path of two or more cells, and while the turkey
    // is above the row where its last walk ended. oldPos changes only at the end of a walk, so the
    // comparison is with the whole climb, not with the previous step.
    if (Row(turkeyIndexPos) > 0 && Row(turkeyIndexPos) < Row(oldPos) && PassPosList.size() >= 2 &&
        gameScreen->Scroll().CanScrollDown()) {
        DropAndAettlement(destination);
        partnerSeconds = kPartnerSlowSeconds;
    }
    SetTurkeyMove(destination, turning, partnerSeconds);
}

void TurkeyManager::SetTurkeyMove(Vec3 destination, bool turning, float partnerSeconds) {
    // Every step takes its own lock, and the IEUnlock started below gives back exactly that one.
    gameScreen->LockInput();
    if (turning && !isThePathfindingOver) SetRotate(GetDir(turkeyItem->Self().Position(), destination));
    // Tweens and routines are attached to gameLogic because the manager is not a component itself.
    m_turkeyTweener =
        TweenMove(*gameLogic, turkeyItem->Self(), destination, kStepSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
            OnStepMoved();
        });
    // The routine gets its own copy of the tween handle, since the next step puts a new tween into
    // m_turkeyTweener.
    gameLogic->Start(IEUnlock(m_turkeyTweener));
    const Ref<Object> partner = &turkeyFriend->Self();
    // The partner goes to the middle, x = 0, and to the current height of the top row, so it
    // follows when the board has moved.
    TweenMove(*gameLogic, partner, Vec3(0, TopRowY(), partner->Position().z), partnerSeconds);
}

Routine TurkeyManager::IEUnlock(Tween move) {
    co_await Seconds(kStepSeconds);
    // A move starts a frame after it is made, so it ends a frame later than this wait: holding the lock until then
    // leaves no frame between one step and the next in which the player could shoot.
    co_await Until([move] { return !move.IsRunning(); });
    // The flag is read only when posIndex has come down to 0 or less. Until then it stays set, and
    // the exchange clears it so that one drop is not announced again.
    if (posIndex <= 0 && std::exchange(m_haveDesBubble, false))
        EventManager::RaiseEvent(TurKeyMoveEndAndDesSomeBubble{});
    gameScreen->UnlockInput();
}

void TurkeyManager::OnStepMoved() {
    // Reaching the target settles the outcome of the walk; any other cell only leads on to the
    // next step.
    if (dist == turkeyIndexPos) {
        m_turkeyTweener = {};
        oldPos = turkeyIndexPos;
        if (!isThePathfindingOver) turkeyItem->PlayTurkeyType(TurkeyType::turkey_idle);
        if (Row(turkeyIndexPos) <= 0) {
            ReachTop();
        } else {
            if (pathLen > 1) {
                turkeyItem->PlayTurkeyType(TurkeyType::turkey_dizziness);
                SoundPlayer::PlaySoundFx("61");
            }
            // Also after a one-cell path: the shot that brought the turkey nowhere may have been the last.
            gameLogic->CheckGoals();
        }
    }
    // This also runs after the target: the index goes from 0 to -1, and PlayGo then ends the walk.
    // Three cells are visited as 2, 1, 0.
    --posIndex;
    PlayGo(true);
}

void TurkeyManager::DropAndAettlement(Vec3& destination) {
    const int lowest = CaculateStartIndex();
    // With the turkey in row 4, a lowest row of 10 lies 6 below and drops; a lowest row of 9
    // stays.
    if (lowest - Row(turkeyIndexPos) < kDropDistance) return;
    BubbleList group;
    for (const Ref<Bubble>& bubble : level().Tiles.at(lowest)) {
        if (!bubble) continue;
        const Ref<Falling> falling = bubble->Get<Falling>();
        // Bubbles already falling or being destroyed are on their way out and must not be dropped
        // a second time.
        if (bubble->IsBeingDestroyed || (falling && falling->IsFalling())) continue;
        group.push_back(bubble);
    }
    if (group.empty()) return;
    for (const Ref<Bubble>& bubble : group) level().Remove(*bubble);
    bubbleList.push_back(group);
    // The board comes down one row under the turkey, which stays where it is.
    const float stay = turkeyItem->Self().Position().y;
    if (!gameLogic->DestroyTilesWithFalling(bubbleList)) {
        // The field may not follow: the row stays on the board, and the turkey goes on to its cell.
        for (const Ref<Bubble>& bubble : group) level().Place(*bubble, bubble->At());
        return;
    }
    // The destination belongs to the caller, so this turns the coming step into a purely sideways
    // one while the board supplies the height.
    destination.y = stay;
    m_haveDesBubble = true;
}

int TurkeyManager::GetDir(Vec3 from, Vec3 to) const {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const bool right = from.x < to.x;
    // Arriving where it already is leaves the turkey upright. Otherwise dx = 0.5 and dy = 0.8 give
    // direction 6, a lean of -5 degrees, and dx = -1 with dy = 0 gives 2, a turn of 90. A straight
    // climb counts as left, since `right` needs a larger x.
    if (std::abs(dx) < kStill && std::abs(dy) < kStill) return 0;
    if (isScrollForTurkey) return right ? 6 : 1;
    if (std::abs(dy) <= kStill) return right ? 5 : 2;
    if (dy > kStill) return right ? 6 : 1;
    if (dy < -kStill) return right ? 4 : 3;
    return 0;
}

void TurkeyManager::SetRotate(int direction) {
    if (!turkeyItem || !gameLogic) return;
    TweenRotate(*gameLogic, &turkeyItem->Self(), AngleOf(direction), kStepSeconds).SetEase(Ease::OutCubic);
}

// The top row.

void TurkeyManager::ReachTop() {
    // Once: a later settle that finds the turkey there again changes nothing.
    if (isThePathfindingOver) return;
    // Set before the happy look starts, because PlayGo still runs once after this call and must
    // find the walk finished.
    isThePathfindingOver = true;
    // This lock is separate from the step's own and lasts through the flight and the ride until
    // OnWin returns it.
    gameScreen->LockInput();
    // The callbacks form a chain: the flight ends after about 1.4 seconds, the ride takes 4.3
    // more, and then OnWin runs. The bubbles are cleared meanwhile, without waiting for either.
    turkeyItem->PlayTurkeyType(TurkeyType::turkey_happy,
                               {*gameLogic, [this] {
                                    if (turkeyFriend) turkeyFriend->MotorMove({*gameLogic, [this] { OnWin(); }});
                                }});
    if (turkeyFriend) {
        for (const std::string_view name : {"TopBarBackground", "textroot"}) {
            if (const Ref<Object> shown = FindObject(name)) shown->SetActive(false);
        }
    }
    ClearBubbleAll();
}

void TurkeyManager::ClearBubbleAll() {
    const int lowest = CaculateStartIndex();
    BubbleList bubbles;
    // Counts ten rows up from the lowest occupied one and stops at the top: from 14 it takes rows
    // 14 to 5, from 6 it takes 6 to 0.
    for (int row = lowest; row >= 0 && row > lowest - kClearedRows; --row) {
        for (const Ref<Bubble>& bubble : level().Tiles.at(row)) {
            if (!bubble) continue;
            const Ref<Falling> falling = bubble->Get<Falling>();
            if (!bubble->IsBeingDestroyed && !(falling && falling->IsFalling())) bubbles.push_back(bubble);
        }
    }
    // The rows drop away, and the field comes down after them.
    if (!bubbles.empty()) gameLogic->DestroyTiles(bubbles, {.transformVoids = true}, true);
}

void TurkeyManager::OnWin() {
    Sequence(*gameLogic).AppendCallback([this] {
        // The lock of the top row is given back now that the ride is over.
        gameScreen->UnlockInput();
        // The goals are checked first, so a level that meets them ends in the usual way, and
        // GameWon then prevents a second ending.
        gameLogic->CheckGoals();
        // Bubbles beyond the cleared rows would keep the level open for good: the turkey's ride wins it.
        if (!gameLogic->GameWon) gameLogic->EndAsWon();
    });
}

}  // namespace orbwright
