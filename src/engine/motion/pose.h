// The properties that clips move on the parts of one object, each with the value that it has at rest.
#pragma once

#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class Pose {
public:
    // One property of one part.
    using Slot = std::size_t;

    explicit Pose(const Component& animating) : owner(animating) {}

    Object& Root() const { return owner.Self(); }
    // What a track's target names; empty when there is no such part.
    Ref<Object> FindPart(std::string_view target) const;
    Slot SlotOf(const Ref<Object>& part, ClipProperty property);

    // Whatever code has set since a clip last did becomes the value at rest.
    void AdoptChanges();
    Clip::Value Shown(Slot slot) const { return entries[slot].shown; }
    Clip::Value AtRest(Slot slot) const { return entries[slot].rest; }
    // Places and turns add to the rest pose and scales multiply it, so that one clip serves many templates.
    Clip::Value OnTopOfRest(Slot slot, const Clip::Value& keyed) const;

    // `lag` is the share of `from` that is still left in the value. Activating a part runs its hooks.
    void Show(Slot slot, Clip::Value value, const Clip::Value& from = {}, float lag = 0);
    void ReturnToRest();

private:
    struct Entry {
        Ref<Object> part;
        ClipProperty property = ClipProperty::X;
        Clip::Value rest;
        Clip::Value shown;
    };

    const Component& owner;
    std::vector<Entry> entries;
};

}  // namespace orbwright::engine
