/*
 * Maps each type of value onto the integers, floats and strings that the store can hold, and back.
 * The type of the fallback or value picks the overload, so a key has to be read with the type it
 * was written with. A 64-bit integer travels as text, and a double is split by Long2Int over two
 * entries and joined again by Int2Long.
 */
#include "framework/stored/stored_format.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/core/text_parsing.h"

namespace orbwright {

std::array<int, 2> Long2Int(std::int64_t bits) { return {static_cast<int>(bits), static_cast<int>(bits >> 32)}; }
std::int64_t Int2Long(int low, int high) {
    // The low half goes through an unsigned type so that its sign does not spread over the high
    // half: low -1 with high 0 gives 4294967295, not -1.
    return static_cast<std::int64_t>(high) << 32 | static_cast<std::uint32_t>(low);
}

bool ReadStored(const std::string& key, bool fallback) { return Store().GetInt(key, fallback ? 1 : 0) > 0; }
int ReadStored(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float ReadStored(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
std::string ReadStored(const std::string& key, const std::string& fallback) { return Store().GetString(key, fallback); }

double ReadStored(const std::string& key, double fallback) {
    // One half alone would make a meaningless number, so both must be present.
    if (!Store().HasKey(SubKeyName0(key)) || !Store().HasKey(SubKeyName1(key))) return fallback;
    return std::bit_cast<double>(Int2Long(Store().GetInt(SubKeyName0(key)), Store().GetInt(SubKeyName1(key))));
}

std::int64_t ReadStored(const std::string& key, std::int64_t fallback) {
    const auto value = ParseInt64(Store().GetString(key));
    // A missing key falls back silently; only text that does not parse is logged.
    if (!value && Store().HasKey(key)) LogWarning("The stored \"{}\" is unreadable and counts as absent.", key);
    return value.value_or(fallback);
}

void WriteStored(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
void WriteStored(const std::string& key, int value) { Store().SetInt(key, value); }
void WriteStored(const std::string& key, float value) { Store().SetFloat(key, value); }
void WriteStored(const std::string& key, std::int64_t value) { Store().SetString(key, std::to_string(value)); }
void WriteStored(const std::string& key, const std::string& value) { Store().SetString(key, value); }

void WriteStored(const std::string& key, double value) {
    // The bits are copied, not converted, so the double comes back exactly.
    const auto [low, high] = Long2Int(std::bit_cast<std::int64_t>(value));
    Store().SetInt(SubKeyName0(key), low);
    Store().SetInt(SubKeyName1(key), high);
}

}  // namespace orbwright
