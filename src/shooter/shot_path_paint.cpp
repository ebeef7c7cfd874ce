// On a colour-paint level a shot goes past every colour but its own: the other bubbles turn it like walls.
#include "bubbles/color_bubble.h"
#include "shooter/shot_path.h"

namespace orbwright {
namespace {

// A bubble that lies this close in height to the cell beside it was met from the side.
constexpr float kSideBySide = 0.1F;

// A free cell between two bubbles of other colours, entered towards both: turning off the one sends the shot straight
// into the other, and it would turn there for ever without moving. The path's last turn then lies where it began.
bool IsCaughtInPocket(std::span<const ShootPointInfo> path, Vec2 start) {
    constexpr float kOnTheSpot = 1e-3F;
    return path.size() > 1 && glm::distance(path.back()._pos, start) < kOnTheSpot;
}

}  // namespace

void ShotPath::CalculatePathInPaint(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir) {
    Clear();
    paintPassed.clear();
    _linePath.push_back(start);
    const bool warned = std::exchange(atLimit, false);
    for (int step = 0; step < kMostSegments; ++step) {
        switch (CaculateRayOnlyInPaint(info, field, start, dir)) {
            case PaintRay::Stops: return;
            case PaintRay::Bounces: {
                if (IsCaughtInPocket(_shootPath, start)) {
                    // The turn meets a bubble on the spot: it comes back out the way that it went in.
                    _shootPath.pop_back();
                    _linePath.pop_back();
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
            case PaintRay::Free:
                if (!RunFree(field, start, dir)) return;
                break;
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
        const auto landing = LevelUtils::GetPos(info, _hitTarget->At(), m_rayCastInfo.hitPos);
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
    if (!m_rayCastInfo.hittop) return PaintRay::Free;
    point._hitWall = true;
    point._cell = {0, m_rayCastInfo.column};
    point._pos = info.tilePositions[0][m_rayCastInfo.column];
    Add(point, point._pos + Normalized(start - point._pos) * (info.GetLayout().TileWidth / 2));
    return PaintRay::Stops;
}

}  // namespace orbwright
