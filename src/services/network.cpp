/*
 * Tells whether the device is online and warns the player when it is not. The quick check reads
 * the device's flag; the slower one requests a page and polls for the reply frame by frame. The
 * warning goes through one shared instance: a new call stops the routine in progress and starts
 * the wait again, and the flag is read once more before anything appears.
 */
#include "services/network.h"

#include "engine/core/device/device_services.h"
#include "engine/core/device/http.h"
#include "engine/scene/fields.h"
#include "framework/singletons.h"
#include "services/service_settings.h"

namespace orbwright {

bool NetWorkTool::HaveNetWork() { return Device().IsOnline(); }

Routine NetWorkTool::PingGoogle(Callback<bool> action) {
    constexpr float kTimeoutSeconds = 3;
    if (Services().probeUrl.empty()) {
        co_await NextFrame();
        action(HaveNetWork());
        co_return;
    }
    // The request ends with this routine.
    const Scope request;
    std::optional<bool> reached;
    Http().Send({.host = Services().probeUrl, .timeoutSeconds = kTimeoutSeconds},
                {request, [&reached](const HttpReply& reply) { reached = reply.Succeeded(); }});
    // Bounds the wait even if no reply comes: reached is then still empty, and the answer is
    // false.
    const double deadline = Time().now + kTimeoutSeconds;
    while (!reached && Time().now < deadline) co_await NextFrame();
    action(reached.value_or(false));
}

void BrokenNetworkMsg::Bind(Fields& fields) { fields.Required("m_Tips", m_Tips); }

void BrokenNetworkMsg::OnCreate() {
    // The first instance takes the slot; one created while it is held leaves it alone.
    if (!InstanceSlot<BrokenNetworkMsg>()) InstanceSlot<BrokenNetworkMsg>() = this;
}

void BrokenNetworkMsg::Show() {
    const Ref<BrokenNetworkMsg> instance = InstanceSlot<BrokenNetworkMsg>();
    if (!instance) return;
    instance->StopRoutines();
    // The routine that would have hidden it has just been stopped.
    instance->m_Tips->SetActive(false);
    instance->Start(instance->ShowWhenStillOffline());
}

Routine BrokenNetworkMsg::ShowWhenStillOffline() {
    co_await Seconds(WaitShowTime);
    if (IsConnectNet()) co_return;
    m_Tips->SetActive(true);
    co_await Seconds(ShowTime);
    m_Tips->SetActive(false);
}

void CutOffNetPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Handler("OnCloseButtonPressed", [this] { Close("DX_CutOffNetPop_Close"); });
}

}  // namespace orbwright
