// The event bus. A listener is a Scope with a `HandleEvent(const T&)` for each type that it registers for; it is called
// inside the raiser's call, in the order of registration, and its registration ends with it.
#pragma once

#include "engine/core/shared_state.h"
#include "engine/core/signal.h"

namespace orbwright {

class EventManager {
public:
    // A listener that registers twice is called twice.
    template <class... Events, class Listener>
    static void RegisterListener(Listener& listener) {
        (RegisteredListeners<Events>().Connect(listener,
                                               [&listener](const Events& event) { listener.HandleEvent(event); }),
         ...);
    }

    template <class... Events>
    static void UnregisterListener(const Scope& listener) {
        (RegisteredListeners<Events>().DisconnectFirst(listener), ...);
    }

    template <class Event>
    static void RaiseEvent(const Event& event) {
        RegisteredListeners<Event>().Emit(event);
    }

private:
    template <class Event>
    struct Listeners : Signal<const Event&> {};

    template <class Event>
    static Signal<const Event&>& RegisteredListeners() {
        return Shared<Listeners<Event>>();
    }
};

}  // namespace orbwright
