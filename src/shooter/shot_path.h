// The way of a shot: straight lines that bounce off the walls and the top until they meet the board or leave the
// screen.
#pragma once

#include <deque>

#include "level/level_utils.h"

namespace orbwright {

struct ShootPointInfo {
    // Where the segment ends. The last one ends in the middle of the landing cell.
    Vec2 _pos{0};
    Vec2 _from{0};
    // After an upward bounce, the direction of the next segment.
    Vec2 _dir{0};
    Ref<Bubble> _hitBubble{};
    // The shot lands in the top row.
    bool _hitWall = false;
    Cell _cell{};
    bool _hitempty = false;
    // The placeholders on a last segment. The list is the path's own, and the flight empties it.
    BubbleList* _emptyList = nullptr;
};

// Whether a bubble in the cell would lie behind a paint level's picture: its middle, or a quarter of it, under the
// frame.
bool IsBehindPicture(const GameInfo& info, Cell cell);
// The free cell, the given one or one beside it, nearest to the point, as LevelUtils::GetPos finds it; on a paint
// level it is never one behind the picture, where a bubble could not be seen.
LevelUtils::EmptyTileInfo LandingBeside(const GameInfo& info, Cell cell, Vec2 point);

class ShotPath {
public:
    struct Field {
        // The shot's middle turns at x = ±halfWidthX, and at topHeight.
        LevelUtils::RayLimits limits;
        float camSize = 0;
        // A rocket flies straight through the board and off the top of the screen.
        bool rocket = false;
        // On colour-paint levels a shot stops only at its own colour; one without colour stops at none.
        std::optional<ColorBubbleType> shotColor{};
    };

    ShotPath() = default;
    ShotPath(const ShotPath&) = delete;
    ShotPath& operator=(const ShotPath&) = delete;

    void CaCulatePath(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir);
    void Clear();
    std::span<const ShootPointInfo> Points() const { return _shootPath; }
    // Ends where the shot touches, not where it lands.
    std::span<const Vec2> Line() const { return _linePath; }
    // Null when the shot finds no cell.
    const ShootPointInfo* Landing() const;

private:
    static constexpr int kMostSegments = 11;

    // Colour-paint levels: shot_path_paint.cpp.

    enum class PaintRay { Free, Stops, Bounces };
    void CalculatePathInPaint(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir);
    PaintRay CaculateRayOnlyInPaint(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir);
    // The placeholders before each bubble that turns the shot, since every ray begins its own list.
    std::deque<BubbleList> paintPassed;
    // The bubble that the last ray met.
    Ref<Bubble> _hitTarget;
    // Where a shot first meets the picture's frame, which turns it as a wall does: off the bottom or the top it goes
    // back in y, off a side in x. Its middle turns where the wood ends, so the bubble slips half under the frame as
    // it turns: turned at its rim, as at the walls, it would find fewer ways to the bubbles beside the picture.
    struct FrameContact {
        Vec2 point;
        float distance;
        bool fromSide;
    };
    static std::optional<FrameContact> FrameAhead(const GameInfo& info, Vec2 start, Vec2 dir);
    // The step casts its ray first and adds what the ray met; when the frame lies nearer, this takes back all but
    // the first `records` and turns the shot at the frame instead.
    void BounceOffFrame(std::size_t records, const FrameContact& frame, Vec2& start, Vec2& dir);

    // Goes on from a segment that met nothing: to a wall or the top, or off the bottom, which ends the path.
    bool RunFree(const Field& field, Vec2& start, Vec2& dir);
    // Whether a shot going up from `start` meets a wall before the top.
    static bool CheckXOut(const Field& field, Vec2 start, Vec2 dir);
    // Whether a shot going down from `start` leaves by the bottom before it meets a wall.
    static bool CheckXDownOut(const Field& field, Vec2 start, Vec2 dir);
    // A path that would go on for ever ends after kMostSegments steps.
    void StopAtLimit(bool warned);
    bool CaculateRayOnly(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir);
    void FlyStraightOff(Vec2 from, Vec2 dir, float camSize);
    void Add(const ShootPointInfo& point, Vec2 linePoint);

    std::vector<ShootPointInfo> _shootPath;
    std::vector<Vec2> _linePath;
    BubbleRayCastInfo m_rayCastInfo;
    // The last computation ran into the limit.
    bool atLimit = false;
};

}  // namespace orbwright
