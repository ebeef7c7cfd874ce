// A simple shape in the world that a point can be tested against: a circle when it has a radius, else its object's
// rectangle.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orbwright::engine {

class Collider : public Component {
public:
    void Bind(Fields& fields) override;
    bool Contains(Vec2 world) const;

    // The first live collider at the point; on any layer when none is named.
    static Ref<Collider> At(Vec2 world, std::string_view layer = {});

private:
    float radius = 0;
    std::string layer;
};

}  // namespace orbwright::engine
