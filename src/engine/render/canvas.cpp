/*
 * Shapes how a subtree is sorted, clipped and scaled, and keeps root canvases over the view. The
 * state handed to ShapeDrawing arrives with the values from above, so an unset field leaves them
 * as they are. A canvas joins a shared list on creation, and FitAll walks that list to lay them
 * out again.
 */
#include "engine/render/canvas.h"

#include "engine/core/shared_state.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

constexpr float kCanvasDepth = 90;

struct Canvases {
    std::vector<Ref<Canvas>> all;
};

bool IsInsideCanvas(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent && parent->GetInParents<Canvas>();
}

}  // namespace

void Sorting::Bind(Fields& fields) {
    fields.Optional("layer", layer);
    fields.Optional("order", order);
}

void Sorting::ShapeDrawing(DrawState& state) const {
    state.layer = layer.value_or(state.layer);
    state.order = order.value_or(state.order);
}

void Canvas::Bind(Fields& fields) {
    Sorting::Bind(fields);
    fields.Optional("overlay", overlay);
}

void Canvas::ShapeDrawing(DrawState& state) const {
    Sorting::ShapeDrawing(state);
    state.overlay = state.overlay || (overlay && !IsInsideCanvas(Self()));
    state.pixel = 1;
}

void Canvas::OnCreate() {
    Shared<Canvases>().all.emplace_back(this);
    Camera::Main();
    Fit();
}

void Canvas::FitAll() {
    auto& all = Shared<Canvases>().all;
    // Refs that have gone null must leave before the loop calls through them.
    std::erase(all, nullptr);
    for (const Ref<Canvas>& canvas : all) canvas->Fit();
}

void Canvas::Fit() {
    Object& self = Self();
    if (IsInsideCanvas(self)) return;
    const Affine screenToWorld = overlay ? Affine() : Camera::WorldToScreen().Inverse();
    const Vec3 center = WithZ(screenToWorld.Point(kDesignSize * 0.5F), overlay ? 0 : kCanvasDepth);
    // World units per design pixel: if 100 pixels span 2 units, this is 0.02, used for both axes.
    const Vec2 scale(screenToWorld.xAxis.x);
    if (self.Position() == center && self.Scale() == scale && self.Size() == kDesignSize) return;
    self.SetSize(kDesignSize);
    self.SetScale(scale);
    self.SetPosition(center);
}

void ClipArea::ShapeDrawing(DrawState& state) const {
    // Nested areas can only narrow the clip, never widen it.
    state.clip = state.clip ? state.clip->Intersection(Self().WorldRect()) : Self().WorldRect();
}

}  // namespace orbwright::engine
