// The player's saved data: integers, floats and strings by key. It answers from memory, and what a frame changes is
// written as one transaction at the frame's end, so a purchase is never half saved.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/forward.h"

namespace orbwright::engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
// A key without a value is deleted.
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

void ApplyChanges(const StoreChanges& changes, StoredValues& values);

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual StoredValues Load() = 0;
    // All or nothing; says which.
    virtual bool Write(const StoreChanges& changes) = 0;
};

class KeyValueStore {
public:
    KeyValueStore();

    // A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const StoredValues& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    // Stops at the limits of an int. An absent key counts as `fallback`.
    void AddInt(std::string_view key, int amount, int fallback = 0);
    void DeleteKey(std::string_view key);

    // Called by the frame loop. Changes that cannot be written are kept and tried again, about once a second unless
    // this is the last chance.
    void Commit(bool lastChance = false);

private:
    void Set(std::string_view key, StoredValue value);

    StoreBackend& backend;
    StoredValues values;
    StoreChanges unwritten;
    double retryTime = 0;
};

KeyValueStore& Store();

}  // namespace orbwright::engine
