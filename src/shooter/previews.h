// Markers on what the aimed shot would do.
#pragma once

#include "framework/events.h"
#include "framework/pools/object_pool.h"

namespace orbwright {

// Keeps the markers that it has taken, and hides the spare ones: aiming moves them every frame.
class PreviewMarkers : public Component {
public:
    void Bind(Fields& fields) override;
    int ShownCount() const { return shown; }

protected:
    void Clear();
    void Mark(Vec3 position);

private:
    Ref<ObjectPool> pool;
    std::vector<UseRef<Object>> markers;
    int shown = 0;
};

// On the bubbles that the shot would burst.
class PreviewSelectSystem : public PreviewMarkers {
public:
    void HandleEvent(const PreviewSelectEvent& event);
    void HandleEvent(const PreviewSelectColorEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On the cells that a blast would reach.
class PreviewSpeSelectSystem : public PreviewMarkers {
public:
    void HandleEvent(const PreviewSelectPosEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orbwright
