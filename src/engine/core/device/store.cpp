/*
 * Reads are answered from a map that is loaded once from the backend. Setting and deleting change
 * that map at once and also note the change in `unwritten`, which Commit hands over as a whole and
 * clears only after a successful write.
 */
#include "engine/core/device/store.h"

#include "engine/core/device/platform.h"
#include "engine/core/shared_state.h"
#include "engine/scene/runtime.h"

namespace orbwright::engine {
namespace {

constexpr double kRetrySeconds = 1;

template <class T>
T ValueOr(const StoredValues& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    const T* value = entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

}  // namespace

void ApplyChanges(const StoreChanges& changes, StoredValues& values) {
    for (const auto& [key, value] : changes) {
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
}

// `backend` is declared before `values`, so it is already bound when Load is called through it.
KeyValueStore::KeyValueStore() : backend(Runtime::Current().platform.store), values(backend.Load()) {}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return ValueOr(values, key, fallback); }
float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return ValueOr(values, key, fallback); }
std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values, key, std::string(fallback));
}

void KeyValueStore::AddInt(std::string_view key, int amount, int fallback) {
    SetInt(key, SaturatingAdd(GetInt(key, fallback), amount));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // An equal value notes no change and causes no write. Another type compares unequal, so int 1
    // replaces float 1.
    if (const auto old = values.find(key); old != values.end() && old->second == value) return;
    unwritten[std::string(key)] = value;
    values[std::string(key)] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // Only a key that was present is noted. A later Set overwrites the empty entry, so the last
    // change wins.
    if (values.erase(std::string(key)) > 0) unwritten[std::string(key)] = std::nullopt;
}

void KeyValueStore::Commit(bool lastChance) {
    // Real time, so held game time does not hold back a retry.
    if (unwritten.empty() || (!lastChance && Time().realNow < retryTime)) return;
    if (backend.Write(unwritten)) {
        unwritten.clear();
    } else {
        retryTime = Time().realNow + kRetrySeconds;
    }
}

KeyValueStore& Store() { return Shared<KeyValueStore>(); }

}  // namespace orbwright::engine
