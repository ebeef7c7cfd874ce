/*
 * Works out which bubbles a booster takes and marks that reach while the player aims. A SetDir
 * here runs the base class first, asks CellToMark for the aimed cell, fills `_exloadBubble` and
 * raises a marking event; later Resolve returns the bubbles to destroy. The bomb's Resolve builds
 * on the list from the aim, while the other boosters read the level afresh. The aiming side also
 * depends on shared state: there must be a Shooter instance and a current GameInfo.
 */
#include "bubbles/area_boosters.h"

#include "bubbles/board_picks.h"
#include "bubbles/color_bubble.h"
#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "rules/buff_bubble_manager.h"
#include "services/analytics/report_events.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kLightningSeconds = 2;
// The colour bomb looks this many rows up from the lowest.
constexpr int kColorBombRows = 12;
// `groupAbove` is exclusive: a group of four passes, a group of three does not. ResolveIsClear
// reads the same number, so both ways of judging a target agree.
constexpr StarTargets::Rule kStarRule{.rows = 10, .groupAbove = 3, .skipsFirst = false};

struct Offset {
    int row;
    int column;
};

// Up the board from the lightning, row by row and from the left. A row of even length sits half a cell to the right,
// so its upper neighbours lean the other way.
constexpr std::array<Offset, 10> kLightningOnEvenRow{
    {{-1, 0}, {-1, 1}, {-2, -1}, {-2, 0}, {-2, 1}, {-3, 0}, {-3, 1}, {-4, -1}, {-4, 0}, {-4, 1}}};
constexpr std::array<Offset, 10> kLightningOnOddRow{
    {{-1, -1}, {-1, 0}, {-2, -1}, {-2, 0}, {-2, 1}, {-3, -1}, {-3, 0}, {-4, -1}, {-4, 0}, {-4, 1}}};

const Level& Board() { return GameInfo::Current().level; }
Shooter& Aimer() { return *Shooter::Instance(); }

void ClearMarks() { EventManager::RaiseEvent(PreviewSelectPosEvent{}); }
void Mark(std::span<const Vec3> positions) { EventManager::RaiseEvent(PreviewSelectPosEvent{positions}); }

std::vector<Vec3> MiddlesOf(std::span<const Cell> cells) {
    std::vector<Vec3> positions;
    for (const Cell cell : cells)
        positions.push_back(WithZ(LevelUtils::GenerateEmptyTileInfo(GameInfo::Current(), cell).Position));
    return positions;
}

std::vector<Cell> RowCells(const Level& level, int row) {
    std::vector<Cell> cells;
    for (int column = 0; column < level.RowLength(row); ++column) cells.push_back({row, column});
    return cells;
}

// Empty cells drop out, so the list can be shorter than `cells`; the order stays.
BubbleList BubblesOf(const Level& level, std::span<const Cell> cells) {
    BubbleList bubbles;
    for (const Cell cell : cells) {
        if (Bubble* bubble = level.GetTile(cell)) bubbles.emplace_back(bubble);
    }
    return bubbles;
}

// The aimed cell, unless the aim fuses the booster or lands nowhere; then the marks are cleared.
std::optional<Cell> CellToMark() {
    Shooter& aimer = Aimer();
    if (aimer.IsCombination(false) || !aimer.targetPos) {
        ClearMarks();
        return std::nullopt;
    }
    return aimer.targetPos;
}

// Collects the row's bubbles but leaves out one at the aimed cell. With `row` 3 and an aim at {4,
// 5} nothing in row 3 matches, so the whole row stays. The marks cover the row's empty cells too.
void ShowSweptRow(BubbleList& explode, int row, Cell aimed) {
    const Level& level = Board();
    const std::vector<Cell> cells = RowCells(level, row);
    const BubbleList bubbles = BubblesOf(level, cells);
    explode.insert(explode.end(), bubbles.begin(), bubbles.end());
    std::erase_if(explode, [aimed](const Ref<Bubble>& bubble) { return bubble->At() == aimed; });
    if (explode.empty()) {
        ClearMarks();
    } else {
        Mark(MiddlesOf(cells));
    }
}

}  // namespace

// Bomb.

BubbleList BombBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) {
    if (_exloadBubble.empty()) _exloadBubble = LevelUtils::GetNeighboursInRadius(level, At(), 1);
    // The top line as it is when the bomb goes off, which may be well after the last aim.
    const float reach = Aimer().Field().limits.topHeight;
    // The filter looks at a bubble's lower edge, using the bomb's own height. At a height of 1 and
    // a top line of 5, a bubble at y 5.4 has its edge at 4.9 and stays; one at 5.6 has it at 5.1
    // and goes.
    const float halfHeight = GetSize().y / 2;
    // What was marked at the aim may have gone, and its bubble been dealt again, by the time the bomb goes off.
    std::erase_if(_exloadBubble, [&](const Ref<Bubble>& bubble) {
        return !bubble || !level.Holds(*bubble) || !bubble->CanBeDestroyed() ||
               bubble->Self().Position().y - halfHeight > reach;
    });
    // Comes after the filter, so the bomb is in its own list even if the filter dropped it; the
    // count keeps it from being there twice.
    if (std::ranges::count(_exloadBubble, Ref<Bubble>(this)) == 0) _exloadBubble.emplace_back(this);
    return _exloadBubble;
}

void BombBubble::Shoot(Vec2 dir, float topHeight) {
    BoosterBubble::Shoot(dir, topHeight);
    Use_Bomb(Player().LastSelectLevel.Value()).Track();
}

// The list and the marks differ: destroyable bubbles go in the list, but the whole ring is marked.
// An aim that gives no cell returns before the clear, so the list stays as the base class left it.
void BombBubble::SetDir(Vec2 dir, float topHeight) {
    BoosterBubble::SetDir(dir, topHeight);
    const auto aimed = CellToMark();
    if (!aimed) return;
    const Level& level = Board();
    const std::vector<Cell> cells = LevelUtils::GetNeighboursPosInRadius(level, *aimed, 1);
    _exloadBubble.clear();
    for (const Cell cell : cells) {
        if (Bubble* bubble = level.GetTile(cell); bubble != nullptr && bubble->CanBeDestroyed())
            _exloadBubble.emplace_back(bubble);
    }
    Mark(MiddlesOf(cells));
}

void BombBubble::DestroyBubble() {
    BoosterBubble::DestroyBubble();
    SoundPlayer::PlaySoundFx("18");
}

void BombBubble::ShowBoosterFanwei(Vec3 /*direction*/) const {
    const Level& level = Board();
    std::vector<Cell> cells = LevelUtils::GetNeighboursPosInRadius(level, At(), 1);
    // Cells off the grid are dropped before their middles are worked out.
    std::erase_if(cells, [&level](Cell cell) { return !level.IsValidTile(cell); });
    Mark(MiddlesOf(cells));
}

// Row bombs.

BubbleList HorizontalBombBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) {
    return Destroyable(BubblesOf(level, RowCells(level, Row)));
}

void HorizontalBombBubble::SetDir(Vec2 dir, float topHeight) {
    BoosterBubble::SetDir(dir, topHeight);
    if (const auto aimed = CellToMark()) ShowSweptRow(_exloadBubble, aimed->row, *aimed);
}

void HorizontalBombBubble::DestroyBubble() {
    BoosterBubble::DestroyBubble();
    SoundPlayer::PlaySoundFx("21");
}

BubbleList HorizontalBombPropBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) {
    // `hitRow` comes from the last aim, so the swept row may differ from the one the booster
    // stands in.
    return Destroyable(BubblesOf(level, RowCells(level, hitRow)));
}

void HorizontalBombPropBubble::SetDir(Vec2 dir, float topHeight) {
    BoosterBubble::SetDir(dir, topHeight);
    // Before the fusion test, so that the row is never one of an earlier aim.
    SetRowPos();
    if (const auto aimed = CellToMark()) ShowSweptRow(_exloadBubble, hitRow, *aimed);
}

void HorizontalBombPropBubble::ShowExplosionFx(FxPool& fxPool) {
    const Vec2 at = LevelUtils::CalculatePosition(GameInfo::Current(), {hitRow, Column});
    PlayFx(fxPool.GetBoosterBubbleParticlePool(Type), WithZ(at));
}

// The last point of the shot's path decides. A wall hit is tested first and gives that point's
// row; a bubble hit gives the bubble's row. A path that is empty, or ends on neither, leaves 0,
// the top row.
int HorizontalBombPropBubble::SetRowPos() {
    const auto path = Aimer().ShootPath();
    hitRow = 0;
    if (!path.empty()) {
        const ShootPointInfo& last = path.back();
        if (last._hitWall) {
            hitRow = last._cell.row;
        } else if (last._hitBubble) {
            hitRow = last._hitBubble->Row;
        }
    }
    return hitRow;
}

// Colour bomb.

BubbleList ColorBombBubble::Resolve(const Level& level, Bubble& shotBubble) {
    BubbleList targets;
    if (const ColorBubble* shot = shotBubble.AsColor())
        targets = TargetsOfColor(level, shot->Type, GameInfo::Current().top);
    targets.emplace_back(this);
    return targets;
}

void ColorBombBubble::DestroyBubble() {
    BoosterBubble::DestroyBubble();
    SoundPlayer::PlaySoundFx("8");
}

int ColorBombBubble::CaculateStartIndex(const Level& level) { return LowestOccupiedRow(level); }

// Climbs from the lowest occupied row through at most twelve rows: from row 15 it reads rows 15 to
// 4, from row 5 it ends at row 0. The first bubble above `top` ends the whole search, not just its
// row.
BubbleList ColorBombBubble::TargetsOfColor(const Level& level, ColorBubbleType color, float top) {
    BubbleList targets;
    const int start = CaculateStartIndex(level);
    for (int row = start; row >= 0 && start - row < kColorBombRows; --row) {
        for (int column = 0; column < level.RowLength(row); ++column) {
            Bubble* bubble = level.GetTile({row, column});
            if (bubble == nullptr) continue;
            // The rest of the board is out of sight.
            if (bubble->Self().Position().y > top) return targets;
            // Exactly that colour: a bubble of two colours answers only a shot of the same two.
            if (const ColorBubble* colored = bubble->AsColor(); colored != nullptr && colored->Type == color)
                targets.emplace_back(bubble);
        }
    }
    return targets;
}

// Lightning.

BubbleList LightingBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) {
    BubbleList targets = Destroyable(GetLightningMatrice(level, At()));
    // The pattern starts one row up and cannot hold the lightning's own cell, so that is added
    // here.
    targets.emplace_back(this);
    return targets;
}

void LightingBubble::SetDir(Vec2 dir, float topHeight) {
    BoosterBubble::SetDir(dir, topHeight);
    const auto aimed = CellToMark();
    if (!aimed) return;
    const Level& level = Board();
    const BubbleList struck = GetLightningMatrice(level, *aimed);
    _exloadBubble.insert(_exloadBubble.end(), struck.begin(), struck.end());
    RemoveFromExpload(*aimed);
    if (_exloadBubble.empty()) {
        ClearMarks();
    } else {
        Mark(GetV3Pos(GetPoses(*aimed, level)));
    }
}

void LightingBubble::ShowExplosionFx(FxPool& fxPool) {
    const UseRef<Object> effect = PlayFx(fxPool.GetBoosterBubbleParticlePool(Type), Self().Position());
    if (!effect) return;
    // The timer runs on the pool, not on the bubble, which may be gone before the effect ends.
    // `effect` is tested again by then, as it may have gone back already.
    fxPool.After(kLightningSeconds, [effect] {
        if (effect) ReturnToPool(effect.Get());
    });
}

BubbleList LightingBubble::GetLightningMatrice(const Level& level, Cell cell) {
    return BubblesOf(level, GetPoses(cell, level));
}

// Adds ten offsets to the cell and keeps the results that are on the grid. Where NeedOffSet holds
// for the row, {6, 4} gives {5, 4}, {5, 5}, {4, 3}, {4, 4}, {4, 5} and so on up to row 2. Near the
// top or a side fewer than ten are left.
std::vector<Cell> LightingBubble::GetPoses(Cell cell, const Level& level) {
    // The limits belong to the lightning's row, whatever row the cell is in.
    const bool isTen = !LevelUtils::NeedOffSet(level.RowLength(cell.row));
    std::vector<Cell> cells;
    for (const Offset offset : isTen ? kLightningOnOddRow : kLightningOnEvenRow) {
        const Cell point{cell.row + offset.row, cell.column + offset.column};
        if (NotOutRange(level, point, isTen) && level.IsValidTile(point)) cells.push_back(point);
    }
    return cells;
}

bool LightingBubble::NotOutRange(const Level& level, Cell point, bool isTen) {
    constexpr int kLongRow = 11;
    constexpr int kShortRow = 10;
    return point.column > -1 && point.column < (isTen ? kShortRow : kLongRow) && point.row > -1 &&
           point.row < level.RowCount();
}

// Points outside the position table are skipped, so the result can be shorter than `points` and
// must not be matched to it by index.
std::vector<Vec3> LightingBubble::GetV3Pos(std::span<const Cell> points) {
    const auto& positions = GameInfo::Current().tilePositions;
    std::vector<Vec3> middles;
    for (const Cell point : points) {
        if (point.row < 0 || point.row >= std::ssize(positions)) continue;
        const auto& row = positions[static_cast<std::size_t>(point.row)];
        if (point.column < 0 || point.column >= std::ssize(row)) continue;
        middles.push_back(WithZ(row[static_cast<std::size_t>(point.column)]));
    }
    return middles;
}

// Stars.

BubbleList StarBubble::Resolve(const Level& level, Bubble& /*shotBubble*/) { return ResolveFrom(level, Type, Row); }

BubbleList StarBubble::GetStarBubbleList(int length) const {
    return StarTargets::Pick(Board(), kStarRule, CaculateStartIndex(), length);
}

int StarBubble::CaculateStartIndex() const { return StarTargets::StartRow(Board(), Row); }

int StarBubble::GetScreenBubbleNum(const Level& level) { return CountBubbles(level); }

bool StarBubble::ResolveIsClear(const Level& level, Bubble& bubble) {
    return StarTargets::PassesGroupTest(level, bubble, kStarRule.groupAbove);
}

// Static and told its row, so it needs no star object. It finds the start row, picks the targets,
// then widens the picks to their colour groups.
BubbleList StarBubble::ResolveFrom(const Level& level, BoosterBubbleType type, int ownRow) {
    const BubbleList picks = StarTargets::Pick(level, kStarRule, StarTargets::StartRow(level, ownRow), PickCount(type));
    return StarTargets::WithColorGroups(level, picks);
}

void RegisterAreaBoosters(ComponentRegistry& registry) {
    // A booster added to this file has to be named here as well for the registry to know it.
    registry
        .Add<BombBubble, HorizontalBombBubble, HorizontalBombPropBubble, ColorBombBubble, LightingBubble, StarBubble>();
}

}  // namespace orbwright
