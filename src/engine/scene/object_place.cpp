// Where an object is. World places are worked out when asked for, and kept until something above them moves.
#include "engine/scene/component.h"

namespace orbwright::engine {

// An object that is already marked ends the walk, since everything below it is marked too. That
// holds because ResolvePlace asks the parent for its resolved place before it clears the object's
// own mark, so keep that order.
void Object::MarkPlaceChanged() {
    if (std::exchange(placeChanged, true)) return;
    for (const auto& child : children) child->MarkPlaceChanged();
}

void Object::ResolvePlace() const {
    const ResolvedPlace above = parent != nullptr ? parent->Resolved() : ResolvedPlace{};
    const Vec3 local = LocalPosition();
    resolved.toWorld = above.toWorld * Affine::From(local, place.rotation, place.scale);
    resolved.z = above.z + local.z;
    // Anchors that span the parent stretch the object with it: from 0 to 1 under a parent 100
    // wide, a delta of -20 gives 80. Equal anchors leave the delta as the whole size.
    resolved.size = place.sizeDelta + above.size * (place.anchors.max - place.anchors.min);
    placeChanged = false;
}

Vec2 Object::AnchorPoint() const {
    if (parent == nullptr) return Vec2(0);
    // The pivot picks a point between the two anchors, measured from the parent's pivot. With both
    // anchors at 1, a parent pivot of 0.5 and a parent 200 wide, the result is 100.
    const Vec2 fraction = place.anchors.min + (place.anchors.max - place.anchors.min) * place.pivot;
    return (fraction - parent->place.pivot) * parent->Size();
}

Vec3 Object::Position() const { return WithZ(Resolved().toWorld.origin, Resolved().z); }

void Object::SetPosition(Vec3 world) {
    // Depth is a plain difference, untouched by rotation and scale, just as ResolvePlace adds it.
    SetLocalPosition(parent == nullptr ? world : WithZ(parent->WorldToLocal(world), world.z - parent->Resolved().z));
}

Vec3 Object::LocalPosition() const { return place.offset + WithZ(AnchorPoint()); }

void Object::SetLocalPosition(Vec3 local) {
    place.offset = local - WithZ(AnchorPoint());
    MarkPlaceChanged();
}

void Object::SetAnchoredPosition(Vec2 offset) {
    place.offset = WithZ(offset, place.offset.z);
    MarkPlaceChanged();
}

void Object::SetRotation(float degrees) {
    place.rotation = degrees;
    MarkPlaceChanged();
}

// Worked out by climbing the parents at each call, not kept.
float Object::WorldRotation() const { return place.rotation + (parent != nullptr ? parent->WorldRotation() : 0); }

void Object::SetScale(Vec2 scale) {
    place.scale = scale;
    MarkPlaceChanged();
}

Vec2 Object::WorldScale() const { return place.scale * (parent != nullptr ? parent->WorldScale() : Vec2(1)); }

void Object::SetSizeDelta(Vec2 delta) {
    place.sizeDelta = delta;
    MarkPlaceChanged();
}

void Object::SetAnchors(const Anchors& anchors) {
    place.anchors = anchors;
    MarkPlaceChanged();
}

void Object::SetPivot(Vec2 pivot) {
    place.pivot = pivot;
    MarkPlaceChanged();
}

}  // namespace orbwright::engine
