/*
 * Binds the fields that graphics share under their names; a picture calls the base first, then
 * adds its sprite and fill.
 */
#include "engine/render/graphic.h"

#include "engine/scene/fields.h"

namespace orbwright::engine {

void Graphic::Bind(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("layer", layer);
    fields.Optional("order", order);
    fields.Optional("hit", hit);
}

void Picture::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fill", fill);
}

}  // namespace orbwright::engine
