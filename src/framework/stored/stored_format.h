// How each type of value lies in the store. Saved games depend on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/device/store.h"

namespace orbwright {

// Any number above 0 is true.
bool ReadStored(const std::string& key, bool fallback);
int ReadStored(const std::string& key, int fallback);
float ReadStored(const std::string& key, float fallback);
// Two integers: the low half of the bits under "key-0" and the high half under "key-1".
double ReadStored(const std::string& key, double fallback);
// Decimal text.
std::int64_t ReadStored(const std::string& key, std::int64_t fallback);
std::string ReadStored(const std::string& key, const std::string& fallback);

void WriteStored(const std::string& key, bool value);
void WriteStored(const std::string& key, int value);
void WriteStored(const std::string& key, float value);
void WriteStored(const std::string& key, double value);
void WriteStored(const std::string& key, std::int64_t value);
void WriteStored(const std::string& key, const std::string& value);

inline std::string SubKeyName0(const std::string& key) { return key + "-0"; }
inline std::string SubKeyName1(const std::string& key) { return key + "-1"; }
std::array<int, 2> Long2Int(std::int64_t bits);
std::int64_t Int2Long(int low, int high);

}  // namespace orbwright
