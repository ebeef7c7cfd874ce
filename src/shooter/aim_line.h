// The dotted line along the shot's path, and the ring on the cell where the shot will land.
#pragma once

#include "engine/engine.h"
#include "level/bubble_types.h"

namespace orbwright {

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

private:
    void OnLateUpdate() override;
    void PlaceDot(std::size_t index, Vec2 at);

    std::vector<ShotLineSkin> _lineSkins;
    Ref<Object> _dian;
    Ref<Graphic> _huan;
    float spacing = 0.27F;
    // World units a second.
    float crawl = 0.6F;

    Color tint;
    std::vector<Vec2> path;
    std::vector<Ref<Graphic>> _dianList;
};

}  // namespace orbwright
