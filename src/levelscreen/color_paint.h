// The picture of a colour-paint level. Its pieces wait for bubbles of their colours; a piece that has had all that it
// needs shows itself in colour. A bar in the top bar tells how much of the picture is done.
#pragma once

#include "framework/events.h"
#include "level/level_info.h"

namespace orbwright {

// One piece of the picture, as the picture's template sets it up.
struct ColorPaintItem {
    // Its coloured picture, shown once it is painted.
    Ref<Object> go;
    ColorBubbleType type = ColorBubbleType::Blue;
    // Bubbles that it still needs.
    int count = 1;

    void Bind(Fields& fields);
};

class ColorPaint : public Component {
public:
    void Bind(Fields& fields) override;

    // Gives the pieces their colours and counts from the level, in order.
    void Init(const LevelInfo& levelInfo);
    // Takes one unit from the first piece of the colour that needs one. Null when none does.
    ColorPaintItem* GetPaintTarget(ColorBubbleType color);
    // Shows the piece once it needs nothing more.
    void Paint(ColorPaintItem& piece);
    // The level is won: the whole picture celebrates and rises.
    void End();
    void HandleEvent(const PaintColorEndEvent& /*event*/) { End(); }

    // Units that the colour can still take.
    int Needs(ColorBubbleType color) const;
    // The wooden frame round the canvas, where it stands now in the world. Shots turn off it and never land behind
    // it.
    Box FrameBounds() const;
    std::span<const ColorPaintItem> Pieces() const { return list; }

    // Units still needed in all pieces.
    int m_Count = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr Vec3 kRisenPlace{0, 2, 0};
    static constexpr float kRiseSeconds = 0.5F;
    // The wood with its outline, as the paintings sheet draws it round every canvas: design pixels from the canvas's
    // middle, y up.
    static constexpr Box kFrame{{-237, -186}, {237, 188}};

    Ref<Animator> m_Animator;
    // The pieces keep their places once Init has sorted them, so a bubble on its way may hold one.
    std::vector<ColorPaintItem> list;
};

// In the top bar of a paint level, in place of the bubble counter: how much of the picture is done.
class PaintColorProgressWidget : public Component {
public:
    void Bind(Fields& fields) override;

    void Initialize(bool isPaint, int total);
    void SetUI(bool isStand) const;
    // From what is still missing.
    void SetProgress(int remaining) const;

private:
    Ref<Object> Top;
    Ref<Object> InfoNode;
    Ref<Image> bar;
    Ref<Text> text;
    Ref<Object> standGo;
    Ref<Object> activeGo;
    int totalNum = 0;
    bool isPaintColor = false;
    float barWidth = 0;
};

}  // namespace orbwright
