#include "shooter/aim_line.h"

namespace orbwright {

void ShotLineSkin::Bind(Fields& fields) {
    fields.Required("colorType", _colorType);
    fields.Required("tint", tint);
}

void LineRenderController::Bind(Fields& fields) {
    fields.Records("Skin", _lineSkins);
    fields.Required("dot", _dian);
    fields.Required("ring", _huan);
    fields.Optional("spacing", spacing);
    fields.Optional("crawl", crawl);
}

void LineRenderController::SetLineColor(ColorBubbleType color) {
    const auto skin = std::ranges::find(_lineSkins, color, &ShotLineSkin::_colorType);
    if (skin != _lineSkins.end()) _huan->color = tint = skin->tint;
}

void LineRenderController::PlaceDot(std::size_t index, Vec2 at) {
    if (index == _dianList.size())
        _dianList.emplace_back(_dian->Clone(Self())->Get<Graphic>())
            ->Self()
            .SetName("waypoint_" + std::to_string(index));
    Graphic& dot = *_dianList[index];
    dot.color = tint;
    dot.Self().SetPosition(at);
    dot.Self().SetActive(true);
}

void LineRenderController::OnLateUpdate() {
    std::size_t used = 0;
    // The first place lies under the launcher's bubble.
    float along = spacing + static_cast<float>(std::fmod(Time().now * crawl, spacing));
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        for (; along < length; along += spacing) PlaceDot(used++, Lerp(path[i], path[i + 1], along / length));
        along -= length;
    }
    for (const Ref<Graphic>& spare : std::span(_dianList).subspan(used)) spare->Self().SetActive(false);
}

}  // namespace orbwright
