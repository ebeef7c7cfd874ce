/*
 * Maps between world and screen for the camera last enabled, which is shared through MainCamera.
 * Enabling a camera, moving it with MoveTo or changing its half height is followed by
 * Canvas::FitAll, after the new value is in place.
 */
#include "engine/render/camera.h"

#include <stdexcept>

#include "engine/core/shared_state.h"
#include "engine/render/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace orbwright::engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

Affine ViewOf(Vec2 center, float halfHeight) {
    // A point halfHeight above or below the centre lands half the design height from the middle,
    // so halving halfHeight doubles the scale.
    const float scale = kDesignSize.y / 2 / halfHeight;
    return Affine::From(kDesignSize * 0.5F - center * scale, 0, Vec2(scale));
}

}  // namespace

void Camera::Bind(Fields& fields) { fields.Optional("halfHeight", halfHeight); }

void Camera::Validate() const {
    if (halfHeight <= 0) throw std::invalid_argument("halfHeight must be above 0");
}

Ref<Camera> Camera::Main() {
    // Creation hooks ask before the camera's own enable hook has run.
    Ref<Camera>& known = Shared<MainCamera>().camera;
    if (!known) known = FindComponent<Camera>();
    return known;
}

Affine Camera::WorldToScreen() {
    const Ref<Camera>& camera = Shared<MainCamera>().camera;
    // Does not search as Main does; with no known camera it uses a default view centred on the
    // origin.
    return camera ? ViewOf(camera->Self().Position(), camera->halfHeight) : ViewOf(Vec2(0), kDesignHalfHeight);
}

void Camera::SetHalfHeight(float value) {
    halfHeight = value;
    Canvas::FitAll();
}

void Camera::MoveTo(Vec3 position) {
    Self().SetPosition(position);
    Canvas::FitAll();
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return WithZ(ViewOf(Self().Position(), halfHeight).Inverse().Point(screen), Self().Position().z);
}

void Camera::OnEnable() {
    Shared<MainCamera>().camera = this;
    Canvas::FitAll();
}

void Camera::OnDisable() {
    // Another camera may have taken over since, and must stay known.
    if (Ref<Camera>& known = Shared<MainCamera>().camera; known == this) known = {};
}

}  // namespace orbwright::engine
