/*
 * Traces a shot as straight legs and keeps two results in step: the points with what each leg met,
 * and the line to draw. Outside paint levels, each leg is first tested against the board and, if
 * it lands nowhere, runs free to a side wall or the top and is mirrored there. The path ends on a
 * landing, below the screen or at the segment limit.
 */
#include "shooter/shot_path.h"

namespace orbwright {
namespace {

// Needs a sideways direction, as it divides by `dir.x`. From (0, 0) along (0.6, 0.8) with a half
// width of 3, it gives (3, 4).
Vec2 AtWall(Vec2 start, Vec2 dir, float halfWidth) {
    const float wall = dir.x > 0 ? halfWidth : -halfWidth;
    return {wall, start.y + (wall - start.x) / dir.x * dir.y};
}

}  // namespace

void ShotPath::Clear() {
    _shootPath.clear();
    _linePath.clear();
}

// Null for an empty path or one whose last point met nothing. The pointer goes into the path's own
// storage, so the next calculation ends its use.
const ShootPointInfo* ShotPath::Landing() const {
    return !_shootPath.empty() && (_shootPath.back()._hitBubble || _shootPath.back()._hitWall) ? &_shootPath.back()
                                                                                               : nullptr;
}

void ShotPath::Add(const ShootPointInfo& point, Vec2 linePoint) {
    _shootPath.push_back(point);
    _linePath.push_back(linePoint);
}

void ShotPath::CaCulatePath(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir) {
    if (info.levelInfo.Type == LevelType::PaintColor) {
        CalculatePathInPaint(info, field, start, dir);
        return;
    }
    Clear();
    _linePath.push_back(start);
    const Vec2 launcher = start;
    const Vec2 aim = dir;
    // A rocket's path ends with its first segment, whatever that meets.
    if (field.rocket) {
        if (!CaculateRayOnly(info, field, start, dir)) RunFree(field, start, dir);
        FlyStraightOff(launcher, aim, field.camSize);
        return;
    }
    // Reset for each path, so one that ends normally lets a later loop warn again.
    const bool warned = std::exchange(atLimit, false);
    for (int segment = 0; segment < kMostSegments; ++segment) {
        // The board test comes first; only a leg without a landing runs free, which moves `start`
        // and `dir` on to the next leg.
        if (CaculateRayOnly(info, field, start, dir) || !RunFree(field, start, dir)) return;
    }
    StopAtLimit(warned);
}

// The rocket goes straight on to a cell's height above the screen: it lands nowhere, not even in the top row, and
// the line still shows where its aim first meets the board.
void ShotPath::FlyStraightOff(Vec2 from, Vec2 dir, float camSize) {
    if (_shootPath.size() != 1 || dir.y <= 0) return;
    ShootPointInfo& only = _shootPath.front();
    // With a half height of 5, a start at y -4 and `dir.y` 0.8, the factor is 12.5 and the end
    // lies at y 6.
    only._pos = from + dir * ((camSize + 1 - from.y) / dir.y);
    only._hitBubble = {};
    only._hitWall = false;
}

void ShotPath::StopAtLimit(bool warned) {
    atLimit = true;
    // Once for an aim that stays in the loop, not at every frame of it.
    if (!warned) LogWarning("May be crash stack count is {0}", kMostSegments + 1);
}

bool ShotPath::CheckXOut(const Field& field, Vec2 start, Vec2 dir) {
    const Vec2 atTop = start + dir * ((field.limits.topHeight - start.y) / dir.y);
    return std::abs(atTop.x) > field.limits.halfWidthX;
}

bool ShotPath::CheckXDownOut(const Field& field, Vec2 start, Vec2 dir) {
    // The zero test must come first: a vertical leg never meets a wall, and `AtWall` would divide
    // by zero.
    return dir.x == 0 || AtWall(start, dir, field.limits.halfWidthX).y < -field.camSize;
}

bool ShotPath::RunFree(const Field& field, Vec2& start, Vec2& dir) {
    const float halfWidth = field.limits.halfWidthX;
    const bool downward = dir.y < 0;
    if (downward && CheckXDownOut(field, start, dir)) {
        // Long enough to leave from the very top: with a half height of 5 it drops 11, from y 5 to
        // -6.
        const Vec2 exit = start + dir * std::abs((2 * field.camSize + 1) / dir.y);
        Add({._pos = exit, ._from = start, ._dir = dir}, exit);
        return false;
    }
    const Vec2 atTop = start + dir * ((field.limits.topHeight - start.y) / dir.y);
    const bool offWall = downward || CheckXOut(field, start, dir);
    const Vec2 bounce = offWall ? AtWall(start, dir, halfWidth) : atTop;
    const Vec2 next = dir * (offWall ? Vec2(-1, 1) : Vec2(1, -1));
    Add({._pos = bounce, ._from = start, ._dir = downward ? dir : next}, bounce);
    start = bounce;
    dir = next;
    return true;
}

bool ShotPath::CaculateRayOnly(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir) {
    m_rayCastInfo.Clear();
    ShootPointInfo point{._from = start, ._dir = dir, ._emptyList = &m_rayCastInfo.tlist};
    if (Bubble* hit = LevelUtils::GetRayCastTarget(info, field.limits, start, dir, m_rayCastInfo)) {
        const auto landing = LevelUtils::GetPos(info, hit->At(), m_rayCastInfo.hitPos);
        // Without a free cell to land in, the hit counts as a miss and the caller lets the leg run
        // on.
        if (!landing) return false;
        point._hitBubble = hit;
        point._cell = landing.cell;
        point._pos = landing.Position;
        Add(point, m_rayCastInfo.hitPos);
        return true;
    }
    if (!m_rayCastInfo.hittop) return false;
    point._hitWall = true;
    point._cell = {0, m_rayCastInfo.column};
    point._pos = info.tilePositions[0][m_rayCastInfo.column];
    // The drawn line stops half a tile short of the landing position, on the side the shot comes
    // from.
    Add(point, point._pos + Normalized(start - point._pos) * (info.GetLayout().TileWidth / 2));
    return true;
}

}  // namespace orbwright
