// A list of listeners, called in the order in which they connected. A subscription ends with its owner. During a
// dispatch a listener that is removed is not called, one that is added waits for the next, and a listener's failure
// passes to the emitter.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scope.h"

namespace orbwright::engine {

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(const Scope& owner, std::function<void(Args...)> listener) {
        auto grown = std::make_shared<Slots>();
        if (slots) {
            for (const auto& slot : *slots) {
                if (slot->owner.IsAlive()) grown->push_back(slot);
            }
        }
        grown->push_back(std::make_shared<Slot>(Slot{owner.Life(), std::move(listener)}));
        slots = std::move(grown);
    }

    // Removes all of the owner's subscriptions.
    void Disconnect(const Scope& owner) {
        while (DisconnectFirst(owner)) {
        }
    }

    // Removes the owner's oldest subscription, and says whether it had one.
    bool DisconnectFirst(const Scope& owner) {
        if (!slots) return false;
        for (const auto& slot : *slots) {
            if (slot->owner != owner.Life()) continue;
            slot->owner = {};
            return true;
        }
        return false;
    }

    void Clear() {
        if (const auto dropped = std::exchange(slots, nullptr)) {
            for (const auto& slot : *dropped) slot->owner = {};
        }
    }

    bool HasListeners() const {
        return slots && std::ranges::any_of(*slots, [](const auto& slot) { return slot->owner.IsAlive(); });
    }

    void Emit(Args... args) const {
        const auto dispatched = slots;
        if (!dispatched) return;
        for (const auto& slot : *dispatched) {
            if (slot->owner.IsAlive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        Lifeline owner;
        std::function<void(Args...)> listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // Replaced, never edited, so that a dispatch can walk the list that it began with.
    std::shared_ptr<const Slots> slots;
};

}  // namespace orbwright::engine
