/*
 * Holds several unrelated widgets and a text helper. The largest, the mask, keeps two views of its
 * hole: a stored box in its own space, which ForceUpdate refreshes and Draw paints around, and the
 * area's current place, which Covers works out for each tap.
 */
#include "framework/widgets/small_widgets.h"

#include <algorithm>
#include <array>

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/ui/input.h"

namespace orbwright {
namespace {

// How far the soft edge reaches out from the hole, in design pixels.
constexpr float kRimWidth = 30;

// An overlay canvas on the object or on any ancestor means that its world coordinates are already
// screen ones, hence the identity. Otherwise the camera does the mapping.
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

// The sprite now shown is the only record of the state. Any picture other than `enabledSprite`
// counts as off, so the first swap turns it on.
void SpriteSwapper::SwapSprite() { SetEnabled(Get<Image>()->sprite != enabledSprite); }

void SpriteSwapper::SetEnabled(bool on) { Get<Image>()->sprite = on ? enabledSprite : disabledSprite; }

void HollowOutMask::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("m_HollowOutArea", m_HollowOutArea);
    fields.Optional("edge", edge);
}

// Goes from the area's world to the screen, then back into the mask's world. The area must be set;
// both callers check that first.
Box HollowOutMask::AreaInWorld() const {
    return (ToScreen(Self()).Inverse() * ToScreen(*m_HollowOutArea)).Bounds(m_HollowOutArea->WorldRect());
}

void HollowOutMask::ForceUpdate() {
    if (!m_HollowOutArea) return;
    // Draw works in the mask's own space, so the box is brought there from the world.
    const Box moved = Self().ToWorld().Inverse().Bounds(AreaInWorld());
    if (moved.min == hole.min && moved.max == hole.max) return;
    LogDebug("点击 镂空区域：PopulateMesh");
    hole = moved;
}

void HollowOutMask::Draw(Painter& painter) {
    const Box all = Self().Rect();
    if (!m_HollowOutArea) return painter.Quad(Sprite::Plain(), all, color);
    // The soft rim lies around the area, so that all of it stays bright.
    const Vec2 rim(edge ? kRimWidth * painter.Pixel() : 0);
    const Box lit{hole.min - rim, hole.max + rim};
    // The lower and upper strips take the full width, and the side ones only the height between
    // them. No two overlap, which would show as a darker patch under a translucent colour.
    const Box below{all.min, {all.max.x, lit.min.y}};
    const Box above{{all.min.x, lit.max.y}, all.max};
    const Box left{{all.min.x, lit.min.y}, {lit.min.x, lit.max.y}};
    const Box right{{lit.max.x, lit.min.y}, {all.max.x, lit.max.y}};
    for (const Box& side : {below, above, left, right}) {
        // A hole that reaches the mask's border or beyond leaves a strip with no size or a
        // negative one.
        if (side.Size().x > 0 && side.Size().y > 0) painter.Quad(Sprite::Plain(), side, color);
    }
    if (edge) DrawRim(painter, lit);
}

// The edge sprite's eight outer pieces around the lit box; its middle is clear and is left out.
void HollowOutMask::DrawRim(Painter& painter, const Box& lit) const {
    const Vec2 size = edge->size;
    const Vec2 bottomLeft = edge->borderBottomLeft;
    const Vec2 topRight = edge->borderTopRight;
    // A box smaller than the borders shrinks them alike, and the corners stay round.
    const Vec2 fits = lit.Size() / ((bottomLeft + topRight) * painter.Pixel());
    // Borders of 40 and 40 around a box 60 wide, at a pixel size of 1, give 60 / 80 = 0.75, so
    // each corner is drawn 30 wide.
    const float scale = painter.Pixel() * std::min({1.0F, fits.x, fits.y});
    // Four cuts along each axis make three bands. `parts` holds the same cuts as fractions of the
    // sprite.
    const std::array edges{lit.min, lit.min + bottomLeft * scale, lit.max - topRight * scale, lit.max};
    const std::array parts{Vec2(0), bottomLeft / size, Vec2(1) - topRight / size, Vec2(1)};
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            if (column == 1 && row == 1) continue;
            const Box piece{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Box part{{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}};
            painter.Quad(edge, piece, color, part);
        }
    }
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
    // A negative number is written as 0. For 105 and "white-font-" the names are white-font-1,
    // white-font-0 and white-font-5.
    for (const char digit : std::to_string(std::max(number, 0))) text += fmt::format("<sprite name={}{}>", font, digit);
    return text;
}

}  // namespace orbwright
