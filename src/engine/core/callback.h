// A function to call later, tied to its owner: `ads.Show({*this, [this](bool failed) { ... }})`. Calling one that is
// empty, or whose owner has ended, does nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/scope.h"

namespace orbwright::engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Scope& owner, std::function<void(Args...)> function)
        : ticket(owner.WaitTicket()), call(std::move(function)) {}

    explicit operator bool() const { return call && ticket.IsValid(); }

    bool HasLostItsOwner() const { return call && !ticket.IsValid(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, because the function may well replace the callback that holds it.
        const auto running = call;
        running(std::forward<Args>(args)...);
    }

    // Empties the callback first, so that it runs once whatever it sets off.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    Ticket ticket;
    std::function<void(Args...)> call;
};

}  // namespace orbwright::engine
