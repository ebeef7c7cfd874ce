// Ref<T> is how anything that outlives a call points at an object or component. It is empty once its target has been
// destroyed, and following an empty one throws a Fault. T may be incomplete wherever the Ref is only stored.
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/lifeline.h"
#include "engine/forward.h"

namespace orbwright::engine {

[[noreturn]] void ThrowEmptyRef();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), life(target != nullptr ? target->Life() : Lifeline()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // For use within the current call only; null when empty.
    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }

    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    // The same component as a derived class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* pointer = nullptr;
    Lifeline life;
};

// A Ref to something pooled that also knows the use it was taken in: it is empty once the object has been handed out
// again. Code that waits holds its targets this way.
template <class T>
class UseRef {
public:
    UseRef() = default;
    UseRef(const Ref<T>& ref) : target(ref), use(ref ? ref->CurrentUse() : Ticket()) {}
    UseRef(T* pointer) : UseRef(Ref<T>(pointer)) {}

    Ref<T> Get() const { return use.IsValid() ? target : Ref<T>(); }
    explicit operator bool() const { return use.IsValid(); }
    T* operator->() const { return Get().operator->(); }
    T& operator*() const { return *operator->(); }

    bool operator==(const UseRef&) const = default;

private:
    Ref<T> target;
    Ticket use;
};

}  // namespace orbwright::engine
