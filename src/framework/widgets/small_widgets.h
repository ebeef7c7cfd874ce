// Small parts that many screens use.
#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/control.h"

namespace orbwright {

// A text whose links open in the browser.
class PrivacyLinkText : public Control {
public:
    void OnClick(const PointerEvent& event) override;

    // After every click, on a link or not.
    Callback<> ClickCallBack;
};

// Hides its object at the next press, wherever that is.
class ClickHide : public Component {
    void OnUpdate() override;
};

// A picture with an on and an off state.
class SpriteSwapper : public Component {
public:
    void Bind(Fields& fields) override;

    void SwapSprite();
    void SetEnabled(bool on);

private:
    Sprite enabledSprite;
    Sprite disabledSprite;
};

// Darkens the screen and takes its taps, except in a hole.
class HollowOutMask : public Graphic {
public:
    HollowOutMask() { hit = true; }

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    bool Covers(Vec2 world) const override;

    void SetHollowOutArea(const Ref<Object>& area) { m_HollowOutArea = area; }
    // Moves the drawn hole to where the area is now. Nothing else does.
    void ForceUpdate();

protected:
    void OnStart() override { ForceUpdate(); }

private:
    // The area's rectangle in the mask's world space, even when only one of them is on an overlay.
    Box AreaInWorld() const;
    void DrawRim(Painter& painter, const Box& lit) const;

    Ref<Object> m_HollowOutArea;
    // A sliced sprite whose clear middle rounds and softens the hole; without it the hole is sharp.
    Sprite edge;
    Box hole;
};

namespace CanvasUtils {

inline Vec2 CanvasToWorldPoint(const Object& rectangle) { return rectangle.WorldRect().Center(); }

}  // namespace CanvasUtils

// A number as inline sprites of a digit font such as "white-font-".
std::string DigitText(int number, std::string_view font);

}  // namespace orbwright
