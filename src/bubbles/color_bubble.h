// The ordinary bubble. Child 0 is its picture; child 1, when there is one, is its cover.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class ColorBubble : public Bubble {
public:
    void Bind(Fields& fields) override;

    ColorBubble* AsColor() final { return this; }
    TileInfo AsTile() const override { return BubbleTileInfo{Type, cover}; }
    CoverType GetCoverType() const { return cover; }

    // Changes its colour, if there is a picture of the new one.
    virtual void ReplaceBubble(ColorBubbleType bubbleType);
    // With a splash of paint.
    virtual void ReplaceBubble(ColorBubbleType bubbleType, const FxPool& fxPool, PaintType painType);
    // Its colour goes into a paint level's picture.
    void PaintColor(const FxPool& fxPool);
    // The glow on a bubble that a colour bomb has picked.
    void ColorBombHitBubble(const FxPool& fxPool, PaintType colorType);
    void ClearColorBombBubbleFx();

    void Cover(CoverType type, Object& coverObject);
    // With its sound and effect.
    void RemoveCover();
    // Without.
    void ReturnCoverGo();

    // Draws it above its neighbours.
    void SetHighOrder();
    void ResetOrder();
    // Its picture is shown and lies at least partly in the main camera's view.
    bool Visible() const;

    void SetDir(Vec2 dir, float topHeight) override;
    void ShowExplosionFx(FxPool& fxPool) override;
    void DestroyBubble() override;

    ColorBubbleType Type = ColorBubbleType::Blue;

protected:
    void OnCreate() override;
    void OnEnable() override;

    // Its burst has been shown, so no colour bomb marks it any more.
    bool isShowClear = false;

private:
    Ref<Object> CoverObject() const;

    CoverType cover = CoverType::None;
    // The one or two colours that it has when it leaves its pool.
    std::vector<ColorBubbleType> parts;
    std::optional<int> m_oldOrder;
    Vec2 originalScale{1};
    UseRef<Object> colorBombHitFx;
};

// What a cover does is up to the rules.
class BubbleCover : public Component {};

// The cover that gives or takes a shot. It has a look for cool colours and one for warm.
class AddorReduceCover : public BubbleCover {
public:
    void Bind(Fields& fields) override;
    void SetSpriteShow(ColorBubbleType colorBubbleType) const;

private:
    Ref<Object> sprite;
    Ref<Object> spriteRed;
};

}  // namespace orbwright
