// Small records in the store that start afresh each day.
#pragma once

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace orbwright {

namespace JsonUtils {

template <class T>
std::string ToJson(const T& record) {
    return record.ToJson().Dump();
}

// Empty when the text is not such a record. Members that the record does not know are passed over.
template <class T>
std::optional<T> FormJson(std::string_view text) {
    try {
        T record;
        record.Read(Json::Parse(text, "text"));
        return record;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace JsonUtils

struct FreeCoinData {
    int day = 0;
    // The ads watched on that day, and the second of the last.
    int times = 0;
    int lastTime = 0;
    bool IsGot = false;

    void Read(const Json& json);
    JsonText ToJson() const;
};

namespace PlayerPrefsTool {

FreeCoinData GetCurrentDayData();
// Stamps it with today.
void SaveCurrentDayData(FreeCoinData& data);

}  // namespace PlayerPrefsTool

// The stars earned today.
namespace LocalDB {

void AddTodayStar(int star);
int GetTodayStar();

}  // namespace LocalDB

}  // namespace orbwright
