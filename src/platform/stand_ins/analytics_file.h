// All three analytics services as "analytics.jsonl" in the data folder: one line an event. At its size limit the older
// half is dropped.
#pragma once

#include <string>

#include "engine/core/device/analytics.h"

namespace orbwright::platform {

class AnalyticsFile : public AnalyticsService {
public:
    static constexpr std::size_t kLargestFile = 1 << 20;

    explicit AnalyticsFile(const std::string& folder) : file(folder + "/analytics.jsonl") {}

    void Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters) override {
        Append(sink, "event", event, parameters);
    }
    void Describe(AnalyticsSink sink, std::string_view kind, const JsonText& properties) override {
        Append(sink, "describe", kind, properties);
    }

private:
    void Append(AnalyticsSink sink, std::string_view verb, std::string_view name, const JsonText& values);
    void DropOlderHalf() const;

    std::string file;
};

}  // namespace orbwright::platform
