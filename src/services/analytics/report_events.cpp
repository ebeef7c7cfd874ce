/*
 * Sends a built event to the report manager, and builds counter events from totals kept in the
 * store.
 */
#include "services/analytics/report_events.h"

#include "engine/core/device/store.h"
#include "services/analytics/report_manager.h"

namespace orbwright {

void ReportEventBase::Track() const { ReportManager::Track(name, parameters); }

ReportEventBase CounterEvent::SaveData(std::string_view key) const {
    Store().AddInt(key, 1);
    JsonText parameters = JsonText::Object();
    for (const auto& [parameter, storedKey] : counters) {
        // Unfilled slots of the fixed array have empty names.
        if (!parameter.empty()) parameters.Add(parameter, Store().GetInt(storedKey));
    }
    return {name, parameters};
}

}  // namespace orbwright
