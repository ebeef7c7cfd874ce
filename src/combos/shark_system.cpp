#include "combos/shark_system.h"

#include "engine/scene/component_registry.h"
#include "framework/config/gameplay_constants.h"
#include "framework/device_tools.h"
#include "framework/event_manager.h"

namespace orbwright {

void SharkSystem::OnEnable() { EventManager::RegisterListener<SharkCam>(*this); }

void SharkSystem::OnDisable() {
    EventManager::UnregisterListener<SharkCam>(*this);
    // The run stops with the object; what it had still to play is dropped, so that the next request starts anew.
    StopRoutines();
    m_cor = {};
    count = 0;
}

void SharkSystem::HandleEvent(const SharkCam& /*event*/) {
    ++count;
    if (m_cor.IsRunning()) return;
    m_cor = Start(SharkQueue());
    DeviceVibrationTool::DeviceVibrateFunc();
}

Routine SharkSystem::SharkQueue() {
    while (count > 0) {
        animator->SetEnabled(true);
        animator->CrossFade(kShakeState, GameplayConstants::sharkFadeTime * animator->Length(kShakeState));
        co_await Seconds(GameplayConstants::sharkDurTime);
        --count;
    }
    m_cor = {};
}

void RegisterSharkSystem(ComponentRegistry& registry) { registry.Add<SharkSystem>(); }

}  // namespace orbwright
