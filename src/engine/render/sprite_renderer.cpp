/*
 * Draws one sprite as a quad placed by its pivot, cutting quad and texture alike to the lowest
 * `fill` of the height.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace orbwright::engine {

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || fill <= 0) return;
    const Vec2 shown(1, std::min(fill, 1.0F));
    const Vec2 corner = -sprite->pivot * painter.Pixel();
    painter.Quad(sprite, {corner, corner + sprite->size * shown * painter.Pixel()}, color, {Vec2(0), shown});
}

}  // namespace orbwright::engine
