/*
 * Works out what five boosters hit. The heart and the aircraft lay a fixed pattern of cells around
 * themselves; the butterfly, the snake and the horse scan a number of rows and choose among the
 * candidates. Overloads that take a level together with a cell or row read no field of the
 * booster. The Resolve methods that take a level return a list and leave the destroying to the
 * caller, while the aircraft's version without parameters destroys its targets itself and starts a
 * flight that GameLogic runs.
 */
#include "bubbles/moving_boosters.h"

#include "bubbles/board_picks.h"

#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "bubbles/falling.h"
#include "combos/combination_bomb_manager.h"
#include "combos/flight_effects.h"
#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

// Each entry is a row offset from the heart and two alternative lists of column offsets, because
// the rows of the board are staggered. Negative rows lie above. Row 0 leaves out offset 0, the
// heart's own cell, so callers add the heart themselves. Either choice covers 27 cells before the
// edges cut some away.
const std::vector<PatternRow>& HeartRows() {
    static const std::vector<PatternRow> rows{
        {-2, {-3, -2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2, 3}},
        {-1, {-2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2}},
        {0, {-2, -1, 1, 2}, {-2, -1, 1, 2}},
        {1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
        {2, {-1, 0, 1}, {-1, 0, 1}},
        {3, {0, 1}, {-1, 0}},
        {4, {0}, {0}},
    };
    return rows;
}

// Listed from the nearest row upwards. The order matters: GetAircraft1 stops at the first cell
// above the screen, and Resolve() climbs to the last target.
const std::vector<PatternRow>& AircraftRows() {
    static const std::vector<PatternRow> rows{
        {-1, {0, 1}, {-1, 0}},
        {-2, {-1, 0}, {-1, 0}},
        {-3, {0, 1}, {-1, 0}},
        {-4, {-1, 0}, {-1, 0}},
    };
    return rows;
}

// Uniform among what is left.
std::size_t Draw(const BubbleList& candidates) {
    // The upper bound is exclusive, so a list of 5 gives 0 to 4. The list must not be empty.
    return static_cast<std::size_t>(Random().Range(0, static_cast<int>(candidates.size())));
}

// Erasing the bubble keeps it from being drawn again from this list, and the claim records the
// choice in the shared manager.
Ref<Bubble> TakeClaimed(BubbleList& candidates, std::size_t index) {
    const Ref<Bubble> taken = candidates[index];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    CombinationBombManager::GetInstanse().Claim(*taken);
    return taken;
}

// The aircraft's flight. It belongs to the rules, since the aircraft goes back to its pool at once.
constexpr float kClimbSeconds = 0.6F;
constexpr float kSecondsPerColumn = 0.12F;
// Beyond either side of the field.
constexpr float kOffFieldX = 4;

// The row that the aircraft turns into may scroll while it climbs.
float RowHeight(const AircraftBubble::TransverseStart& start) { return CellPosition(start.cell, start.position).y; }

Routine ClimbThenTurn(UseRef<Object> effect, Vec3 climb, AircraftBubble::TransverseStart start) {
    // A function and not a point, so that the height can be read again during the climb.
    const auto top = [x = climb.x, z = climb.z, start] { return Vec3(x, RowHeight(start), z); };
    co_await Travel(*GameLogic::Instance(), effect, top, kClimbSeconds);
    co_await AircraftBubble::ResolveAircraftBubbleTransverse(start, effect);
}

}  // namespace

// The heart.

CellPoints CardioidBubble::GetPoses(int row, int column, const Level& level) {
    return LayPattern(HeartRows(), {row, column}, true, level, &NotOutRange);
}

bool CardioidBubble::NotOutRange(Vec2 point, bool isTen, const Level& level) {
    return InsideColumns(point, isTen, level);
}

BubbleList CardioidBubble::GetLightningMatrice(const Level& level, int row, int column) {
    return BubblesAt(level, GetPoses(row, column, level));
}

std::vector<Vec3> CardioidBubble::GetV3Pos(const CellPoints& points) {
    const auto& cells = GameInfo::Current().tilePositions;
    std::vector<Vec3> positions;
    for (const Vec2 point : points) {
        const Cell cell = CellOf(point);
        // Near the edges the pattern reaches past the board, so fewer positions than points can
        // come back.
        if (cell.row < 0 || cell.row >= std::ssize(cells)) continue;
        if (cell.column < 0 || cell.column >= std::ssize(cells[cell.row])) continue;
        positions.push_back(WithZ(cells[cell.row][cell.column]));
    }
    return positions;
}

void CardioidBubble::SetDir(Vec2 dir, float topHeight) {
    BoosterBubble::SetDir(dir, topHeight);
    const auto path = Shooter::Instance()->ShootPath();
    // A path that lands nowhere marks nothing, and neither does a heart that will fuse.
    if (path.empty() || (!path.back()._hitBubble && !path.back()._hitWall) ||
        Shooter::Instance()->IsCombination(false)) {
        EventManager::RaiseEvent(PreviewSelectPosEvent{});
        return;
    }
    const Level& level = GameInfo::Current().level;
    const Cell aimed = path.back()._cell;
    const BubbleList reach = GetLightningMatrice(level, aimed.row, aimed.column);
    _exloadBubble.insert(_exloadBubble.end(), reach.begin(), reach.end());
    RemoveFromExpload(aimed);
    if (_exloadBubble.empty()) {
        EventManager::RaiseEvent(PreviewSelectPosEvent{});
        return;
    }
    const std::vector<Vec3> marks = GetV3Pos(GetPoses(aimed.row, aimed.column, level));
    EventManager::RaiseEvent(PreviewSelectPosEvent{marks});
}

// Takes what the last aim marked as the blast and leaves the filtered list in _exloadBubble. The
// heart is let through even when the level does not hold it, and it is added at the end if it is
// not in the list, so the result contains it in every case.
BubbleList CardioidBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) {
    // One on the board was never aimed, and takes its neighbours.
    if (_exloadBubble.empty()) _exloadBubble = LevelUtils::GetNeighbours(level, At());
    const float reach = Shooter::Instance()->topHeight;
    const float halfHeight = GetSize().x / 2;
    std::erase_if(_exloadBubble, [&](const Ref<Bubble>& bubble) {
        // What the last aim marked may have gone since.
        if (!bubble || (bubble.Get() != this && !level.Holds(*bubble))) return true;
        // Half the size is taken off to compare a bubble's lower edge with the reach: with a reach
        // of 5 and a size of 1, a bubble at height 5.5 stays and one at 5.6 goes.
        return !bubble->CanBeDestroyed() || bubble->Height() - halfHeight > reach;
    });
    if (std::ranges::count(_exloadBubble, Ref<Bubble>(this)) == 0) _exloadBubble.emplace_back(this);
    return _exloadBubble;
}

BubbleList CardioidBubble::ResolveIdenticalBubble() const {
    return ResolveIdenticalBubble(GameInfo::Current().level, At());
}

BubbleList CardioidBubble::ResolveIdenticalBubble(const Level& level, Cell own) {
    constexpr int kRows = 11;
    BubbleList hearts = ScanRows(level, CaculateStartIndex(level), kRows);
    std::erase_if(hearts,
                  [own](const Ref<Bubble>& bubble) { return !bubble.Is<CardioidBubble>() || bubble->At() == own; });
    return hearts;
}

BubbleList CardioidBubble::ResolveBoomBubble() { return ResolveBoomBubble(GameInfo::Current().level, At(), this); }

BubbleList CardioidBubble::ResolveBoomBubble(const Level& level, Cell at, const Ref<Bubble>& heart) {
    // The pattern leaves out its centre, so the heart is added separately; a null heart adds
    // nothing.
    BubbleList blast = Destroyable(GetLightningMatrice(level, at.row, at.column));
    if (heart) blast.push_back(heart);
    return blast;
}

// The butterfly.

BubbleList ButterflyBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) { return Resolve(level); }

BubbleList ButterflyBubble::Resolve(const Level& level) {
    return GetStarBubbleList(level, Random().Range(kFewestStars, kMostStars + 1));
}

// Picks in two passes. The first makes at most `length` draws and accepts bubbles far enough from
// the earlier picks; a rejected one stays among the candidates. The second fills up without regard
// to distance. With a length of 5 and two rejected draws, the first pass gives 3 picks and the
// second 2. Fewer come back when the candidates run out.
BubbleList ButterflyBubble::GetStarBubbleList(const Level& level, int length) {
    constexpr int kRows = 11;
    BubbleList candidates = ScanRows(level, CaculateStartIndex(level), kRows);
    std::erase_if(candidates, [](const Ref<Bubble>& bubble) { return !IsFreeColorTarget(*bubble); });
    length = std::min(length, GetScreenBubbleNum(level));

    BubbleList picks;
    // Spread out first; a draw that lies too close to a pick takes nothing.
    for (int draw = 0; draw < length && !candidates.empty(); ++draw) {
        const std::size_t index = Draw(candidates);
        if (ResolveBubblejvli(*candidates[index], picks)) picks.push_back(TakeClaimed(candidates, index));
    }
    while (std::ssize(picks) < length && !candidates.empty())
        picks.push_back(TakeClaimed(candidates, Draw(candidates)));
    return picks;
}

bool ButterflyBubble::ResolveBubblejvli(const Bubble& bubble, const BubbleList& picks) {
    constexpr int kApart = 3;
    // Both distances must reach 3. With a pick at row 4, column 2, a bubble at row 7, column 5
    // passes, while row 4, column 8 fails because the rows are equal. Without picks the answer is
    // true, so the first draw is accepted.
    return std::ranges::all_of(picks, [&bubble](const Ref<Bubble>& pick) {
        return std::abs(pick->Row - bubble.Row) >= kApart && std::abs(pick->Column - bubble.Column) >= kApart;
    });
}

BubbleList ButterflyBubble::GetClearBubbleList(const BubbleList& targets) {
    const Level& level = GameInfo::Current().level;
    const float topHeight = Shooter::Instance()->topHeight;
    BubbleList cleared;
    for (const Ref<Bubble>& target : targets) {
        ColorBubble* colored = target ? target->AsColor() : nullptr;
        // A target may have left the board since it was picked, and then it clears nothing.
        if (colored == nullptr || !level.Holds(*colored)) continue;
        for (const Ref<Bubble>& member : LevelUtils::GetMatches(level, *colored, topHeight)) {
            // Two targets can belong to the same group, whose members would otherwise be listed
            // twice.
            if (std::ranges::count(cleared, member) == 0) cleared.push_back(member);
        }
    }
    return cleared;
}

int ButterflyBubble::GetScreenBubbleNum(const Level& level) { return CountBubbles(level); }

// The aircraft.

CellPoints AircraftBubble::GetPoses(int row, int column, const Level& level) {
    const bool isTen = !LevelUtils::NeedOffSet(level.RowLength(row));
    return LayPattern(AircraftRows(), {row, column}, isTen, level, &NotOutRange);
}

bool AircraftBubble::NotOutRange(Vec2 point, bool isTen, const Level& level) {
    return InsideColumns(point, isTen, level);
}

BubbleList AircraftBubble::GetAircraft1(int row, int column, const Level& level) {
    const GameInfo& info = GameInfo::Current();
    BubbleList reach;
    for (const Vec2 point : GetPoses(row, column, level)) {
        const Cell cell = CellOf(point);
        if (!level.IsValidTile(cell)) continue;
        // It does not fly on above the screen.
        if (cell.row < std::ssize(info.tilePositions) && info.tilePositions[cell.row][cell.column].y > info.top) break;
        if (Bubble* bubble = level.GetTile(cell)) reach.emplace_back(bubble);
    }
    return reach;
}

BubbleList AircraftBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) { return Resolve(level); }

BubbleList AircraftBubble::Resolve(const Level& level) const { return Destroyable(GetAircraft1(Row, Column, level)); }

// Chooses the side with more room: with an own row of 10, a start in columns 0 to 4 flies right
// and one in 5 to 9 flies left. In a row of odd length one column is left to chance, so line and
// rotation must come from the same call. The line starts with the bubble in the start cell and
// runs in flight order, without the empty cells.
AircraftBubble::Transverse AircraftBubble::GetAircraftTransverse(const Level& level, Cell start, int ownRowLength) {
    bool left = false;
    if (ownRowLength % 2 == 0) {
        left = start.column >= ownRowLength / 2;
    } else {
        const int middle = ownRowLength / 2 + 1;
        constexpr float kEvenChance = 0.5F;
        left = start.column > middle || (start.column == middle && Random().Value() > kEvenChance);
    }
    constexpr float kTurn = 90;
    Transverse way{.line = {}, .rotation = left ? kTurn : -kTurn};
    // A row outside the level gives an empty line, but the rotation is set all the same.
    if (start.row < 0 || start.row >= level.RowCount()) return way;
    const BubbleList& row = level.Tiles[start.row];
    const int step = left ? -1 : 1;
    for (int column = start.column; column >= 0 && column < std::ssize(row); column += step) {
        if (row[column]) way.line.push_back(row[column]);
    }
    return way;
}

BubbleList AircraftBubble::GetAircraftTransverse(const Bubble& target) {
    const Level& level = GameInfo::Current().level;
    Transverse way = GetAircraftTransverse(level, target.At(), level.RowLength(Row));
    rotationNum = way.rotation;
    return std::move(way.line);
}

// The second leg of the flight. The caller must have raised waitAircraftBubbleFly, since this
// lowers it at the end. The effect may be null, and the tiles are destroyed all the same.
Routine AircraftBubble::ResolveAircraftBubbleTransverse(TransverseStart start, UseRef<Object> effect) {
    GameLogic& logic = *GameLogic::Instance();
    const Level& level = logic.GetLevel();
    const Transverse way = GetAircraftTransverse(level, start.cell, start.ownRowLength);
    if (effect) {
        effect->SetPosition(CellPosition(start.cell, start.position));
        effect->SetRotation(way.rotation);
    }
    const bool left = way.rotation > 0;
    // Counting columns up to the edge keeps the speed equal both ways: in a row of 10, column 7
    // flying left and column 3 flying right both have 7 columns to go and take 0.84 seconds.
    const int columns = left ? start.cell.column : level.RowLength(start.cell.row) - start.cell.column;
    // An aircraft that turns in its own cell is in the line, on its way back to the pool.
    BubbleList line = way.line;
    std::erase_if(line, [](const Ref<Bubble>& bubble) { return bubble->IsBeingDestroyed; });
    logic.DestroyTiles(line, {.isSlow = true});
    const auto out = [x = left ? -kOffFieldX : kOffFieldX, start] {
        return Vec3(x, RowHeight(start), start.position.z);
    };
    co_await Travel(logic, effect, out, static_cast<float>(columns) * kSecondsPerColumn);

    EventManager::RaiseEvent(ScreenUnLockEvent{});
    if (effect) {
        // Turned back before it returns to the pool, so that it does not carry this flight's
        // rotation into its next use.
        effect->SetRotation(0);
        ReturnToPool(effect.Get());
    }
    // Lowered before CheckGoals, so that this flight no longer counts as under way when the goals
    // are checked.
    --logic.waitAircraftBubbleFly;
    logic.CheckGoals();
}

BubbleList AircraftBubble::Resolve() {
    GameLogic& logic = *GameLogic::Instance();
    const Level& level = logic.GetLevel();
    // Raised before anything starts. Both ways out below start a routine that ends in
    // ResolveAircraftBubbleTransverse, which lowers it once.
    ++logic.waitAircraftBubbleFly;
    const Ref<Object> effect = PlayFx(FxPool::Instance()->AircraftFlyParticlesPool, Self().Position());
    if (effect) effect->SetRotation(0);
    SoundPlayer::PlaySoundFx("Aircraft");

    const BubbleList targets = Resolve(level);
    if (targets.empty()) {
        logic.Start(ResolveAircraftBubbleTransverse({At(), Self().Position(), level.RowLength(Row)}, effect));
        return targets;
    }
    // The last target is the farthest along the pattern. The climb goes to its height but keeps
    // the aircraft's own x, and its cell and position are read before DestroyTiles gets the
    // targets.
    const Bubble& last = *targets.back();
    const Vec3 climb(Self().Position().x, last.Self().Position().y, last.Self().Position().z);
    logic.Start(ClimbThenTurn(effect, climb, {last.At(), last.Self().Position(), level.RowLength(Row)}));
    logic.DestroyTiles(targets, {.isSlow = true});
    return targets;
}

// The snake.

void SnakeBubble::OnEnable() {
    BoosterBubble::OnEnable();
    _colorType = ColorBubbleType::Black;
}

BubbleList SnakeBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) {
    BubbleList bite = Destroyable(ResolveNearbyColorBubble());
    // The bite may hold another bubble or have lost the snake to the filter, and the snake has to
    // go with it either way.
    if (std::ranges::count(bite, Ref<Bubble>(this)) == 0) bite.emplace_back(this);
    return bite;
}

BubbleList SnakeBubble::ResolveNearbyColorBubble() const {
    const Ref<Bubble> nearest = ResolveNearbyColorBubble(GameInfo::Current().level, At());
    // Without a suitable colour bubble in the scanned rows the snake names itself, so the list is
    // never empty.
    return {nearest ? nearest : Ref<Bubble>(const_cast<SnakeBubble*>(this))};
}

// Distance is counted in rows plus columns of the grid. From row 6, column 4, a bubble at row 4,
// column 5 is 3 away, and one at row 6, column 6 is 2 away and wins. On a tie the one scanned
// first stays, because the comparison is strict.
Ref<Bubble> SnakeBubble::ResolveNearbyColorBubble(const Level& level, Cell own) {
    constexpr int kRows = 11;
    constexpr int kFarther = 100;
    Ref<Bubble> best;
    int bestDistance = kFarther;
    for (const Ref<Bubble>& bubble : ScanRows(level, CaculateStartIndex(level), kRows)) {
        if (bubble->AsColor() == nullptr || !IsRestingOnBoard(*bubble)) continue;
        const int distance = std::abs(bubble->Column - own.column) + std::abs(bubble->Row - own.row);
        if (distance < bestDistance) {
            best = bubble;
            bestDistance = distance;
        }
    }
    return best;
}

// The horse.

void HorseBubble::OnEnable() {
    BoosterBubble::OnEnable();
    jumpNum = 0;
}

BubbleList HorseBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) { return Resolve(level, Row); }

BubbleList HorseBubble::Resolve(const Level& level, int ownRow) {
    BubbleList targets = GetHorse(level, ownRow);
    if (targets.empty()) return targets;
    // GetHorse gives at most one target, so front() is the landing place, and the loop adds to the
    // list without disturbing the neighbours it walks over.
    for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, targets.front()->At())) {
        if (IsRestingOnBoard(*neighbour) && !IsBlockerOf(*neighbour, {BlockerBubbleType::Stone}))
            targets.push_back(neighbour);
    }
    return targets;
}

BubbleList HorseBubble::GetHorse() const { return GetHorse(GameInfo::Current().level, Row); }

BubbleList HorseBubble::GetHorse(const Level& level, int ownRow) {
    constexpr int kRows = 9;
    BubbleList candidates = ScanRows(level, CaculateStartIndex(level, ownRow), kRows);
    std::erase_if(candidates, [](const Ref<Bubble>& bubble) { return !IsFreeTarget(*bubble); });
    if (candidates.empty()) return {};
    // A rejected candidate can be drawn again, so these draws may miss a suitable one; then any
    // candidate will do.
    for (std::size_t draw = 0, draws = candidates.size(); draw < draws; ++draw) {
        const std::size_t index = Draw(candidates);
        if (GetIsHorse(*candidates[index], level)) return {TakeClaimed(candidates, index)};
    }
    return {TakeClaimed(candidates, Draw(candidates))};
}

bool HorseBubble::GetIsHorse(const Bubble& bubble, const Level& level) {
    constexpr std::size_t kAllRound = 6;
    // An empty cell, or the edge of the board, is no neighbour.
    const BubbleList neighbours = LevelUtils::GetNeighbours(level, bubble.At());
    // Six neighbours mean that the bubble is surrounded, which rules out the edge of the board. At
    // least one of them must also be something that Resolve would add.
    return neighbours.size() == kAllRound && std::ranges::any_of(neighbours, [](const Ref<Bubble>& neighbour) {
               return !IsBlockerOf(*neighbour, {BlockerBubbleType::Stone}) && IsRestingOnBoard(*neighbour);
           });
}

// Finds the highest row index that still holds bubbles. The horse's own row counts even when it is
// empty: with 12 rows, of which 10 and 11 are empty, a horse from row 10 gives 10. Row 0 is the
// answer when no other row qualifies.
int HorseBubble::CaculateStartIndex(const Level& level, int ownRow) {
    for (int row = level.RowCount() - 1; row > 0; --row) {
        if (row == ownRow || !level.IsRowEmpty(row)) return row;
    }
    return 0;
}

void RegisterMovingBoosters(ComponentRegistry& registry) {
    registry.Add<CardioidBubble, ButterflyBubble, AircraftBubble, SnakeBubble, HorseBubble>();
}

}  // namespace orbwright
