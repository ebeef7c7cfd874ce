// The three analytics services. Nothing answers.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace orbwright::engine {

enum class AnalyticsSink { General, Tracking, Attribution };
NAME_ENUM(AnalyticsSink, General, Tracking, Attribution)

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // The values are JSON objects; `user` is what holds for the player at this moment.
    virtual void Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters,
                       const JsonText& user) = 0;
    void Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters) {
        Track(sink, event, parameters, JsonText::Object());
    }
    // What describes the player or the installation rather than one event; `kind` says how the service is to use it.
    virtual void Describe(AnalyticsSink sink, std::string_view kind, const JsonText& properties) = 0;
};

AnalyticsService& Analytics();

}  // namespace orbwright::engine
