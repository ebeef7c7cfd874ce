// Something that will be done, with what is to follow it. Resolving runs the followers at once, inside the call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace orbwright::engine {

class Promise {
public:
    static Promise Resolved();
    // Starts each step when the one before it has been resolved; the result is resolved after the last.
    static Promise InSequence(const Scope& owner, std::vector<std::function<Promise()>> steps);

    // Only the first call counts.
    void Resolve() const;
    bool IsResolved() const { return state->resolved; }

    // Runs at once when the promise is resolved already. The result is resolved after `call`.
    Promise Then(const Scope& owner, std::function<void()> call) const;
    // The result is resolved when the promise that `next` gives is.
    Promise ThenWait(const Scope& owner, std::function<Promise()> next) const;

private:
    struct State {
        bool resolved = false;
        std::vector<Callback<>> followers;
    };

    void Follow(Callback<> follower) const;

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace orbwright::engine
