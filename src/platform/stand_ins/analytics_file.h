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

    void Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters, const JsonText& user) override {
        Append(sink, JsonText::Object({{"name", event}, {"parameters", parameters}, {"user", user}}));
    }
    void Describe(AnalyticsSink sink, std::string_view kind, const JsonText& properties) override {
        Append(sink, JsonText::Object({{kind, properties}}));
    }

private:
    void Append(AnalyticsSink sink, JsonText line);
    void DropOlderHalf() const;

    std::string file;
};

}  // namespace orbwright::platform
