#include "framework/widgets/small_widgets.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/ui/input.h"

namespace orbwright {
namespace {

Affine ToScreen(const Object& object) {
    for (Ref<const Object> at = object; at; at = at->Parent()) {
        if (const auto canvas = at->Get<Canvas>(); canvas && canvas->overlay) return {};
    }
    return Camera::WorldToScreen();
}

}  // namespace

void PrivacyLinkText::OnClick(const PointerEvent& event) {
    if (const auto link = Get<Text>()->LinkAt(event.world)) {
        LogDebug("open url：{}", *link);
        Device().OpenUrl(*link);
    }
    ClickCallBack();
}

void ClickHide::OnUpdate() {
    if (Input().WasPressed()) Self().SetActive(false);
}

void SpriteSwapper::Bind(Fields& fields) {
    fields.Required("enabledSprite", enabledSprite);
    fields.Required("disabledSprite", disabledSprite);
    fields.Handler("SwapSprite", [this] { SwapSprite(); });
}

void SpriteSwapper::SwapSprite() { SetEnabled(Get<Image>()->sprite != enabledSprite); }

void SpriteSwapper::SetEnabled(bool on) { Get<Image>()->sprite = on ? enabledSprite : disabledSprite; }

void HollowOutMask::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("m_HollowOutArea", m_HollowOutArea);
}

Box HollowOutMask::AreaInWorld() const {
    return (ToScreen(Self()).Inverse() * ToScreen(*m_HollowOutArea)).Bounds(m_HollowOutArea->WorldRect());
}

void HollowOutMask::ForceUpdate() {
    if (!m_HollowOutArea) return;
    const Box moved = Self().ToWorld().Inverse().Bounds(AreaInWorld());
    if (moved.min == hole.min && moved.max == hole.max) return;
    LogDebug("点击 镂空区域：PopulateMesh");
    hole = moved;
}

void HollowOutMask::Draw(Painter& painter) {
    const Box all = Self().Rect();
    if (!m_HollowOutArea) return painter.Quad(Sprite::Plain(), all, color);
    const Box below{all.min, {all.max.x, hole.min.y}};
    const Box above{{all.min.x, hole.max.y}, all.max};
    const Box left{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Box right{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}};
    for (const Box& side : {below, above, left, right}) painter.Quad(Sprite::Plain(), side, color);
}

bool HollowOutMask::Covers(Vec2 world) const {
    if (!Graphic::Covers(world)) return false;
    if (!m_HollowOutArea) {
        LogDebug("点击 镂空区域：—true");
        return true;
    }
    const bool blocks = !AreaInWorld().Contains(world);
    LogDebug("点击 镂空区域：{}", blocks);
    return blocks;
}

std::string DigitText(int number, std::string_view font) {
    std::string text;
    for (const char digit : std::to_string(std::max(number, 0))) text += fmt::format("<sprite name={}{}>", font, digit);
    return text;
}

}  // namespace orbwright
