// A sprite at its own size, with its pivot on the object. Its fill is the level of a liquid, from the bottom up.
#pragma once

#include "engine/render/graphic.h"

namespace orbwright::engine {

class SpriteRenderer : public Picture {
public:
    void Draw(Painter& painter) override;

    // In world units, with the object's scale.
    Vec2 WorldSize() const { return sprite->size * Self().WorldScale() / kPixelsPerUnit; }
};

}  // namespace orbwright::engine
