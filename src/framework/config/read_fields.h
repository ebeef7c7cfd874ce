// Reads members of a record from the keys of the same names: READ_FIELDS(json, CoinNum, item).
#pragma once

#include "engine/core/json.h"

namespace orbwright {

template <class... Members>
void ReadNamed(const Json& json, std::string_view names, Members&... members) {
    const auto keys = Split(names, ",");
    std::size_t index = 0;
    (json.Read(keys[index++], members), ...);
}

// The same for numbers that must be at least `least`.
template <class... Members>
void ReadNamedAtLeast(const Json& json, int least, std::string_view names, Members&... members) {
    ReadNamed(json, names, members...);
    const auto keys = Split(names, ",");
    std::size_t index = 0;
    (json.Expect(members >= least, keys[index++], std::to_string(least) + " or more"), ...);
}

#define READ_FIELDS(json, ...) ReadNamed(json, #__VA_ARGS__, __VA_ARGS__)
#define READ_AT_LEAST(json, least, ...) ReadNamedAtLeast(json, least, #__VA_ARGS__, __VA_ARGS__)

}  // namespace orbwright
