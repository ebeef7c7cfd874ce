// The dotted line along the shot's path, and the ring on the cell where the shot will land.
#pragma once

#include "engine/engine.h"
#include "level/bubble_types.h"

namespace orbwright {

// The line's look for one colour of shot.
struct ShotLineSkin {
    ColorBubbleType _colorType = ColorBubbleType::Blue;
    Color tint;

    void Bind(Fields& fields);
};

class LineRenderController : public Component {
public:
    void Bind(Fields& fields) override;
    // A colour without a skin keeps the last one.
    void SetLineColor(ColorBubbleType color);
    void SetPath(std::span<const Vec2> points) { path.assign(points.begin(), points.end()); }
    // None until the first colour.
    const ShotLineSkin* CurrentSkin() const { return m_curSkine ? &_lineSkins[*m_curSkine] : nullptr; }

private:
    void OnLateUpdate() override;
    Graphic& PlaceDot(std::size_t index, Vec2 at);
    // The first dot stands still near the launcher and points the way the shot leaves.
    void PlaceHeading();
    // Where the line has come this far from the launcher, or its end.
    Vec2 PointAlong(float distance) const;
    // When the ring jumps to another cell, its trail would streak across the board.
    void ClearTrailIfMoved();
    Trail* RingTrail();

    std::vector<ShotLineSkin> _lineSkins;
    std::optional<std::size_t> m_curSkine;
    // Its first child is a shine that keeps to the top left however the dot turns, its second the direction mark.
    Ref<Object> _dian;
    Ref<Graphic> _huan;
    // On the ring or below it.
    Ref<Trail> _trail;
    // World units from the launcher: the first dot, and the even steps of the others.
    float markAt = 0.5F;
    // How far the direction mark reaches ahead of the first dot.
    float markReach = 0.2F;
    float spacing = 0.27F;
    // World units a second.
    float crawl = 0.6F;

    Color tint;
    std::vector<Vec2> path;
    std::vector<Ref<Graphic>> _dianList;
    // The ring's place when its trail was last cleared.
    Vec2 m_oldPos{0};
};

}  // namespace orbwright
