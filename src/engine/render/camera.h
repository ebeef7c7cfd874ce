// The scene's view of the world. Screen points are design pixels from the bottom left; viewport points are fractions
// of the screen.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class Camera : public Component {
public:
    void Bind(Fields& fields) override;
    void Validate() const override;

    // Empty in a scene without a camera.
    static Ref<Camera> Main();
    // The main camera's view, or that of a camera of the design size at the origin.
    static Affine WorldToScreen();

    // Half the height of the view in world units.
    float HalfHeight() const { return halfHeight; }
    float HalfWidth() const { return halfHeight * kDesignSize.x / kDesignSize.y; }
    // These two move the canvases at once. When the camera's object is moved instead, they follow before it is drawn.
    void SetHalfHeight(float value);
    void MoveTo(Vec3 position);

    // The result has the camera's own z.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec3 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * kDesignSize); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float halfHeight = kDesignHalfHeight;
};

}  // namespace orbwright::engine
