// Logs in at the launch, and turns the game's backend events and the ads' revenue into reports.
#pragma once

#include "engine/scene/component.h"
#include "services/backend/backend_events.h"

namespace orbwright {

class QuentyEventCenter : public Component {
public:
    static void HandleEvent(const BubbleDotEvent& event);

protected:
    void OnCreate() override { Self().KeepAcrossScenes(); }
    void OnEnable() override { EventManager::RegisterListener<BubbleDotEvent>(*this); }
    void OnDisable() override { EventManager::UnregisterListener<BubbleDotEvent>(*this); }
    void OnStart() override;
    void OnFocus(bool focused) override;
};

}  // namespace orbwright
