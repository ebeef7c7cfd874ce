// A sprite, or a plain colour, that fills the object's rectangle. A sprite with slice borders keeps its corners. An
// object with no size takes the sprite's size and pivot.
#pragma once

#include "engine/render/graphic.h"

namespace orbwright::engine {

// Where a partly filled image begins. Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
NAME_ENUM(FillFrom, Left, Right, Bottom, Top, Radial)

class Image : public Picture {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

    void SetNativeSize() { Self().SetSize(sprite->size); }

    FillFrom fillFrom = FillFrom::Left;
    // The sprite is as large as fits the rectangle without being distorted.
    bool keepAspect = false;

protected:
    void OnCreate() override;

private:
    void DrawSliced(Painter& painter, const Box& box) const;
    void DrawRadial(Painter& painter, Sprite shown, const Box& box) const;
};

// A rectangle that takes the pointer and shows nothing.
class HitArea : public Graphic {
public:
    HitArea() { hit = true; }
    void Draw(Painter& /*painter*/) override {}
};

}  // namespace orbwright::engine
