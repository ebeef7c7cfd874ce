// The way of a shot: straight lines that bounce off the walls and the top until they meet the board or leave the
// screen.
#pragma once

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

class ShotPath {
public:
    struct Field {
        // The shot's middle turns at x = ±halfWidthX, and at topHeight.
        LevelUtils::RayLimits limits;
        float camSize = 0;
        // A rocket flies straight through the board and off the top of the screen.
        bool rocket = false;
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
    // Colour-paint levels: shot_path_paint.cpp.

    bool CaculateRayOnly(const GameInfo& info, const Field& field, Vec2 start, Vec2 dir);
    void FlyStraightOff(Vec2 from, Vec2 dir, float camSize);
    void Add(const ShootPointInfo& point, Vec2 linePoint);

    std::vector<ShootPointInfo> _shootPath;
    std::vector<Vec2> _linePath;
    BubbleRayCastInfo m_rayCastInfo;
};

}  // namespace orbwright
