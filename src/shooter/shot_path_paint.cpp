// On a colour-paint level a shot goes past every colour but its own: the other bubbles turn it like walls, and so does
// the picture's frame, behind which nothing lands.
#include "bubbles/color_bubble.h"
#include "levelscreen/color_paint.h"
#include "shooter/shot_path.h"

namespace orbwright {
namespace {

// A bubble that lies this close in height to the cell beside it was met from the side.
constexpr float kSideBySide = 0.1F;

// A shot that turns where it has turned before would go round that loop for ever: a free cell between two bubbles of
// other colours, entered towards both, or a cell under the picture's frame that sends it up into the wood and takes
// it back from there. The earlier record of the same turn, if there is one.
std::optional<std::size_t> EarlierTurnAtTheSameSpot(std::span<const ShootPointInfo> path) {
    constexpr float kOnTheSpot = 1e-3F;
    if (path.empty()) return std::nullopt;
    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        if (glm::distance(path[index]._pos, path.back()._pos) < kOnTheSpot) return index;
    }
    return std::nullopt;
}

// A ray that starts on the frame, where it has just turned, is already leaving it.
constexpr float kOnTheFrame = 1e-4F;

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

bool IsBehindPicture(const GameInfo& info, Cell cell) {
    const Ref<ColorPaint>& picture = info.level.ColorPaint;
    if (!picture || !info.level.IsValidTile(cell)) return false;
    // A bubble whose middle lies just outside the frame still has nearly half of it under the wood: a quarter of it
    // or more hidden is too much to read.
    const Vec2 margin{Bubble::GetSize().x / 4};
    const Box frame = picture->FrameBounds();
    return Box{frame.min - margin, frame.max + margin}.Contains(info.tilePositions[cell.row][cell.column]);
}

LevelUtils::EmptyTileInfo LandingBeside(const GameInfo& info, Cell cell, Vec2 point) {
    if (!info.level.ColorPaint) return LevelUtils::GetPos(info, cell, point);
    LevelUtils::EmptyTileInfo nearest;
    for (const LevelUtils::EmptyTileInfo& slot : LevelUtils::GetEmptyNeighbours(info, cell)) {
        if (!slot || IsBehindPicture(info, slot.cell)) continue;
        if (!nearest || SquaredDistance(slot.Position, point) < SquaredDistance(nearest.Position, point))
            nearest = slot;
    }
    return nearest;
}

std::optional<ShotPath::FrameContact> ShotPath::FrameAhead(const GameInfo& info, Vec2 start, Vec2 dir) {
    if (!info.level.ColorPaint) return std::nullopt;
    const Box frame = info.level.ColorPaint->FrameBounds();
    const Vec2 unit = Normalized(dir);
    FrameContact contact{.point = start, .distance = std::numeric_limits<float>::lowest(), .fromSide = false};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (unit[axis] == 0) {
            if (start[axis] < frame.min[axis] || start[axis] > frame.max[axis]) return std::nullopt;
            continue;
        }
        const bool rising = unit[axis] > 0;
        const float near = ((rising ? frame.min : frame.max)[axis] - start[axis]) / unit[axis];
        const float far = ((rising ? frame.max : frame.min)[axis] - start[axis]) / unit[axis];
        if (near > contact.distance) {
            contact.distance = near;
            contact.fromSide = axis == 0;
        }
        exit = std::min(exit, far);
    }
    // A ray that begins inside the frame, as none of a laid board does, is let out of it.
    if (contact.distance <= kOnTheFrame || contact.distance > exit) return std::nullopt;
    contact.point = start + unit * contact.distance;
    return contact;
}

// Off the frame as off a wall: a record without a bubble or a cell, which the flight goes through. Its `_dir` is the
// way on after an upward turn and the way in after a downward one, as for a turn at a wall.
void ShotPath::BounceOffFrame(std::size_t records, const FrameContact& frame, Vec2& start, Vec2& dir) {
    _shootPath.resize(records);
    _linePath.resize(records + 1);
    const Vec2 next = frame.fromSide ? Vec2(-dir.x, dir.y) : Vec2(dir.x, -dir.y);
    Add({._pos = frame.point, ._from = start, ._dir = dir.y < 0 ? dir : next}, frame.point);
    start = frame.point;
    dir = next;
}

void ShotPath::CalculatePathInPaint(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir) {
    Clear();
    paintPassed.clear();
    _linePath.push_back(start);
    const bool warned = std::exchange(atLimit, false);
    for (int step = 0; step < kMostSegments; ++step) {
        const std::optional<FrameContact> frame = FrameAhead(info, start, dir);
        const std::size_t before = _shootPath.size();
        const PaintRay ray = CaculateRayOnlyInPaint(info, field, start, dir);
        if (frame && ray != PaintRay::Free && frame->distance < glm::distance(start, m_rayCastInfo.hitPos)) {
            BounceOffFrame(before, *frame, start, dir);
            continue;
        }
        switch (ray) {
            case PaintRay::Stops: return;
            case PaintRay::Bounces: {
                if (const auto first = EarlierTurnAtTheSameSpot(_shootPath)) {
                    // Caught in a loop: the shot comes back out of it the way that it first went in.
                    _shootPath.resize(*first + 1);
                    _linePath.resize(*first + 2);
                    start = _shootPath.back()._pos;
                    dir = -_shootPath.back()._dir;
                    break;
                }
                // From the middle of the free cell beside the bubble, as if off a wall.
                ShootPointInfo& turn = _shootPath.back();
                const bool fromSide = std::abs(_hitTarget->Height() - turn._pos.y) < kSideBySide;
                dir = fromSide ? Vec2(-dir.x, dir.y) : Vec2(dir.x, -dir.y);
                turn._hitBubble = {};
                start = turn._pos;
                break;
            }
            case PaintRay::Free: {
                Vec2 end = start;
                Vec2 next = dir;
                const bool goesOn = RunFree(field, end, next);
                if (frame && frame->distance < glm::distance(start, _shootPath.back()._pos)) {
                    BounceOffFrame(before, *frame, start, dir);
                    break;
                }
                if (!goesOn) return;
                start = end;
                dir = next;
                break;
            }
        }
    }
    StopAtLimit(warned);
}

ShotPath::PaintRay ShotPath::CaculateRayOnlyInPaint(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir) {
    m_rayCastInfo.Clear();
    _hitTarget = LevelUtils::GetRayCastTarget(info, field.limits, start, dir, m_rayCastInfo);
    BubbleList& passed = paintPassed.emplace_back(m_rayCastInfo.tlist);
    ShootPointInfo point{._from = start, ._dir = dir, ._emptyList = &passed};
    if (_hitTarget) {
        ColorBubble* const colored = _hitTarget->AsColor();
        const bool own = field.shotColor && colored != nullptr && colored->Type == *field.shotColor;
        const auto landing = LandingBeside(info, _hitTarget->At(), m_rayCastInfo.hitPos);
        if (!landing) {
            // Its own colour with no room beside it ends the path there and then. Any other colour does too, at the
            // touch: there is no cell to turn from.
            if (!own) Add({._pos = m_rayCastInfo.hitPos, ._from = start, ._dir = dir}, m_rayCastInfo.hitPos);
            return PaintRay::Stops;
        }
        point._hitBubble = _hitTarget;
        point._cell = landing.cell;
        point._pos = landing.Position;
        Add(point, m_rayCastInfo.hitPos);
        return own ? PaintRay::Stops : PaintRay::Bounces;
    }
    // The top line behind the picture is no place to land.
    if (!m_rayCastInfo.hittop || IsBehindPicture(info, {0, m_rayCastInfo.column})) return PaintRay::Free;
    point._hitWall = true;
    point._cell = {0, m_rayCastInfo.column};
    point._pos = info.tilePositions[0][m_rayCastInfo.column];
    Add(point, point._pos + Normalized(start - point._pos) * (info.GetLayout().TileWidth / 2));
    return PaintRay::Stops;
}

}  // namespace orbwright
