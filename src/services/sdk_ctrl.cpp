/*
 * Starts analytics and then ads from one component, and push messaging from another. Push first
 * has its dependencies checked, and without them it logs an error and stays off. A separate
 * listener logs the sender of each message.
 */
#include "services/sdk_ctrl.h"

#include "engine/core/device/push.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "services/ads/ads_system.h"
#include "services/analytics/report_manager.h"
#include "services/backend/backend_events.h"

namespace orbwright {

void SdkCtrl::Bind(Fields& fields) { fields.Required("_adsSystem", _adsSystem); }

void SdkCtrl::Init() {
    ReportManager::Init();
    _adsSystem->Init({});
}

void PushServiceInit::Init() {
    Push().CheckDependencies(
        {*this, [this](bool available) {
             if (!available) return LogError("Push messaging is off: the play services are unavailable.");
             Push().onToken.Connect(*this, [](const std::string& token) { Track(SendPushToken{token}); });
             Push().onMessage.Connect(*this, [](const PushMessage& message) {
                 LogWarning("A push message from {}: {} ({})", message.sender, message.data, message.type);
             });
             // Comes last, so that the token and message handlers are already connected when
             // registration brings a token.
             Push().Register();
         }});
}

void PushLogListener::OnStart() {
    Push().onMessage.Connect(*this,
                             [](const PushMessage& message) { LogDebug("A push message from {}", message.sender); });
}

}  // namespace orbwright
