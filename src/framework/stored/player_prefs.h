// Typed values that each live under one key. A value reads the store once and then trusts what it has, so nothing else
// may write its key; every assignment is stored at once. The default is never stored by itself.
#pragma once

#include <optional>

#include "engine/core/errors.h"
#include "engine/core/maths.h"
#include "framework/stored/stored_format.h"

namespace orbwright {

template <class T>
class SimplePlayerPrefsValue {
public:
    // How a stored value reads: one that no play could have left reads as the nearest that one could. The store keeps
    // what it holds until the next assignment.
    using Reading = T (*)(T stored);

    SimplePlayerPrefsValue() = default;
    SimplePlayerPrefsValue(std::string keyName, T fallback, Reading reading = nullptr) : readAs(reading) {
        Initialize(std::move(keyName), std::move(fallback));
    }

    void Initialize(std::string keyName, T fallback) {
        KeyName = std::move(keyName);
        defaultValue = std::move(fallback);
    }

    const T& Value() const {
        if (!cachedValue) cachedValue = ReadValue();
        return *cachedValue;
    }

    void SetValue(T value) {
        WriteValue(value);
        cachedValue = std::move(value);
    }

    void Add(int amount)
        requires std::same_as<T, int>
    {
        SetValue(SaturatingAdd(Value(), amount));
    }

    // Past the cache.
    T ReadValue() const {
        T stored = ReadStored(Key(), defaultValue);
        return readAs != nullptr ? readAs(std::move(stored)) : stored;
    }
    const T& DefaultValue() const { return defaultValue; }

    bool IsSet() const {
        if constexpr (std::same_as<T, double>)
            return Store().HasKey(SubKeyName0(Key())) && Store().HasKey(SubKeyName1(Key()));
        return Store().HasKey(Key());
    }

    void Delete() {
        for (const std::string& key : {KeyName, SubKeyName0(KeyName), SubKeyName1(KeyName)}) {
            if (key == KeyName || std::same_as<T, double>) Store().DeleteKey(key);
        }
        cachedValue.reset();
    }

private:
    void WriteValue(const T& value) const { WriteStored(Key(), value); }

    const std::string& Key() const {
        if (KeyName.empty()) throw Fault("Not initialized");
        return KeyName;
    }

    std::string KeyName;
    T defaultValue{};
    Reading readAs = nullptr;
    mutable std::optional<T> cachedValue;
};

using PlayerPrefsBool = SimplePlayerPrefsValue<bool>;
using PlayerPrefsInt = SimplePlayerPrefsValue<int>;
using PlayerPrefsFloat = SimplePlayerPrefsValue<float>;
using PlayerPrefsDouble = SimplePlayerPrefsValue<double>;
using PlayerPrefsString = SimplePlayerPrefsValue<std::string>;

struct QueueFullException : std::exception {};
struct QueueEmptyException : std::exception {};

// A stored ring queue of fixed length.
template <class T>
class PlayerPrefsQueue {
public:
    PlayerPrefsQueue(std::string prefix, int length) : Length(length), keyPrefix(std::move(prefix)) {}

    void Enqueue(T data) {
        if (insertIndex.Value() == INSERT_INDEX_FULL) throw QueueFullException();
        Slot(insertIndex.Value()).SetValue(std::move(data));
        const int next = GetNextIndex(insertIndex.Value());
        insertIndex.SetValue(next == fetchIndex.Value() ? INSERT_INDEX_FULL : next);
    }

    T Dequeue() {
        if (Count() == 0) throw QueueEmptyException();
        auto slot = Slot(fetchIndex.Value());
        T data = slot.Value();
        slot.Delete();
        if (insertIndex.Value() == INSERT_INDEX_FULL) insertIndex.SetValue(fetchIndex.Value());
        fetchIndex.SetValue(GetNextIndex(fetchIndex.Value()));
        return data;
    }

    int Count() const {
        return insertIndex.Value() == INSERT_INDEX_FULL ? Length
                                                        : (insertIndex.Value() - fetchIndex.Value() + Length) % Length;
    }

    const int Length;

private:
    static constexpr int INSERT_INDEX_FULL = -1;

    int GetNextIndex(int index) const { return (index + 1) % Length; }
    SimplePlayerPrefsValue<T> Slot(int index) const { return {keyPrefix + ":item:" + std::to_string(index), T{}}; }

    std::string keyPrefix;
    PlayerPrefsInt insertIndex{keyPrefix + ":insertIndex", 0};
    PlayerPrefsInt fetchIndex{keyPrefix + ":fetchIndex", 0};
};

}  // namespace orbwright
