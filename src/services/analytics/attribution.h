// Events for the attribution service. They travel over the bus, so each listener that is enabled sends each one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orbwright {

struct AttributionEventBase {
    std::string eventName;
    std::vector<std::pair<std::string, std::string>> eventValues;

    // "Level_15" with "Level" = "15".
    static AttributionEventBase Milestone(std::string_view what, int count);
    void Track() const;
};

// "Day1Retention": once, on the day after the installation.
void TrackNextDay();

struct BubbleAttributionEvent {
    AttributionEventBase sendData;
};

class SceneAttributionEventCenter : public Component {
public:
    static void HandleEvent(const BubbleAttributionEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class AttributionEventCenter : public SceneAttributionEventCenter {
protected:
    void OnCreate() override { Self().KeepAcrossScenes(); }
};

}  // namespace orbwright
