// A value that tells its listeners when it changes, and its variants that store each change.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "framework/stored/stored_format.h"

namespace orbwright {

// Ends one binding early. Dropping it leaves the binding in place.
class CustomDisposable {
public:
    explicit CustomDisposable(std::function<void()> onDispose) : mOnDispose(std::move(onDispose)) {}

    void Dispose() {
        if (const auto call = std::exchange(mOnDispose, nullptr)) call();
    }

private:
    std::function<void()> mOnDispose;
};

// Tells its listeners of each change of a property.
template <class T>
using OnPropertyChangedEvent = Signal<const T&>;

template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T initValue) : mValue(std::move(initValue)) {}

    const T& Value() const { return mValue; }

    // The first assignment always counts as a change.
    void SetValue(T value) {
        if (!IsValueChanged(value)) return;
        mValue = std::move(value);
        DispatchValueChangeEvent();
        mSetted = true;
    }

    CustomDisposable Bind(const Scope& owner, std::function<void(const T&)> onValueChanged) {
        const auto bound = std::make_shared<bool>(true);
        mSetter.Connect(owner, [bound, call = std::move(onValueChanged)](const T& value) {
            if (*bound) call(value);
        });
        silenced = false;
        return CustomDisposable([bound] { *bound = false; });
    }

    CustomDisposable BindWithInitialValue(const Scope& owner, std::function<void(const T&)> onValueChanged) {
        onValueChanged(mValue);
        return Bind(owner, std::move(onValueChanged));
    }

    // Until the next Bind nobody is told of a change, not OnValueChanged and not the store.
    void UnBindAll() {
        mSetter.Clear();
        silenced = true;
    }

    OnPropertyChangedEvent<T> OnValueChanged;

private:
    bool IsValueChanged(const T& value) const {
        const bool bothNotNumbers = value != value && mValue != mValue;
        return !mSetted || (value != mValue && !bothNotNumbers);
    }

    void DispatchValueChangeEvent() const {
        if (silenced) return;
        mSetter.Emit(mValue);
        OnValueChanged.Emit(mValue);
    }

    T mValue{};
    bool mSetted = false;
    bool silenced = false;
    Signal<const T&> mSetter;
};

template <class T>
class StoredProperty : public Property<T> {
public:
    StoredProperty(const std::string& saveKey, const T& defaultValue) : Property<T>(Load(saveKey, defaultValue)) {
        this->Bind(scope, [saveKey](const T& value) { WriteStored(saveKey, value); });
    }

private:
    static T Load(const std::string& key, const T& fallback) {
        // Unlike a PlayerPrefsBool, only 1 is true.
        if constexpr (std::same_as<T, bool>) return Store().GetInt(key, fallback ? 1 : 0) == 1;
        return ReadStored(key, fallback);
    }

    Scope scope;
};

using PlayerPrefsBooleanProperty = StoredProperty<bool>;
using PlayerPrefsIntProperty = StoredProperty<int>;
using PlayerPrefsLongProperty = StoredProperty<std::int64_t>;
using PlayerPrefsFloatProperty = StoredProperty<float>;
using PlayerPrefsStringProperty = StoredProperty<std::string>;

}  // namespace orbwright
