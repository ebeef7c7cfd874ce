/*
 * Puts attribution events on the event bus and, in the enabled listener, turns them into JSON for
 * the analytics sink. An event raised while no listener is enabled reaches nobody here.
 */
#include "services/analytics/attribution.h"

#include <fmt/core.h>

#include "engine/core/device/analytics.h"
#include "framework/dates.h"
#include "framework/event_manager.h"
#include "framework/profile/player_model.h"

namespace orbwright {

AttributionEventBase AttributionEventBase::Milestone(std::string_view what, int count) {
    return {fmt::format("{}_{}", what, count), {{std::string(what), std::to_string(count)}}};
}

void AttributionEventBase::Track() const { EventManager::RaiseEvent(BubbleAttributionEvent{*this}); }

void TrackNextDay() {
    const auto installed = DateUtil::ReadStamp(Player().InstallTime.Value());
    // Can be called at any time: it does nothing once the event has been sent, when the
    // installation stamp cannot be read, or on any other day. A player who skips that day is never
    // reported.
    if (Player().IsPostNextDay.Value() || !installed || !DateUtil::IsNextDay(*installed)) return;
    AttributionEventBase{"Day1Retention"}.Track();
    Player().IsPostNextDay.SetValue(true);
}

void SceneAttributionEventCenter::HandleEvent(const BubbleAttributionEvent& event) {
    JsonText values = JsonText::Object();
    for (const auto& [name, value] : event.sendData.eventValues) values.Add(name, value);
    Analytics().Track(AnalyticsSink::Attribution, event.sendData.eventName, values);
}

void SceneAttributionEventCenter::OnEnable() { EventManager::RegisterListener<BubbleAttributionEvent>(*this); }
void SceneAttributionEventCenter::OnDisable() { EventManager::UnregisterListener<BubbleAttributionEvent>(*this); }

}  // namespace orbwright
