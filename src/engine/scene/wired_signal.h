// A signal that a template can wire to named handlers, as in onClick="OnBuyButtonPressed". Code may connect to it too;
// the template's handlers are called first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace orbwright::engine {

struct Wire {
    Ref<Component> target;
    std::string handler;
    std::string argument;
};

class WiredSignal {
public:
    WiredSignal() = default;
    // A copy has the template's wires but none of the listeners that code added.
    WiredSignal(const WiredSignal& other) : wires(other.wires) {}
    WiredSignal& operator=(const WiredSignal& other) {
        wires = other.wires;
        return *this;
    }

    void Connect(const Scope& owner, std::function<void()> listener) { listeners.Connect(owner, std::move(listener)); }
    void Disconnect(const Scope& owner) { listeners.Disconnect(owner); }
    // Removes the listeners that code added.
    void Clear() { listeners.Clear(); }
    void Emit() const;

    bool IsWired() const { return !wires.empty(); }
    bool HasListeners() const { return IsWired() || listeners.HasListeners(); }

    std::vector<Wire> wires;

private:
    Signal<> listeners;
};

// The nearest component, on `from` or above it, whose Bind names this handler; empty when there is none.
Ref<Component> FindHandler(const Object& from, std::string_view handler);
// Throws a Fault when the component has no such handler.
void CallHandler(Component& target, std::string_view handler, std::string_view argument = {});

}  // namespace orbwright::engine
