// Where singletons and class-level state live. The runtime owns them, so a new runtime starts from nothing.
#pragma once

#include <memory>

#include "engine/forward.h"

namespace orbwright::engine {

namespace detail {

template <class T>
inline constexpr char kStateKey = 0;

void* FindState(const void* key);
void* AddState(const void* key, std::shared_ptr<void> state);

}  // namespace detail

// The running game's one T, made on first use. Use it instead of a static or global variable.
template <class T>
T& Shared() {
    void* state = detail::FindState(&detail::kStateKey<T>);
    if (state == nullptr) state = detail::AddState(&detail::kStateKey<T>, std::make_shared<T>());
    return *static_cast<T*>(state);
}

}  // namespace orbwright::engine
