/*
 * Tests points against a shape in the object's own space, where a circle is centred on the local
 * zero point.
 */
#include "engine/ui/collider.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace orbwright::engine {

void Collider::Bind(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("layer", layer);
}

bool Collider::Contains(Vec2 world) const {
    const Vec2 local = Self().WorldToLocal(world);
    return radius > 0 ? glm::length(local) <= radius : Self().Rect().Contains(local);
}

Ref<Collider> Collider::At(Vec2 world, std::string_view layer) {
    // The first match in the order of FindComponents wins, whatever is drawn on top.
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        if (collider->IsLive() && (layer.empty() || collider->layer == layer) && collider->Contains(world))
            return collider;
    }
    return {};
}

}  // namespace orbwright::engine
