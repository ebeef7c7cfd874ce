/*
 * Chains work through shared state: copies of a promise see the same `resolved` flag and
 * followers, and each chained call returns a new promise that is resolved once its own step is
 * done.
 */
#include "engine/motion/promise.h"

namespace orbwright::engine {

Promise Promise::Resolved() {
    const Promise promise;
    promise.Resolve();
    return promise;
}

Promise Promise::InSequence(const Scope& owner, std::vector<std::function<Promise()>> steps) {
    // Starting from a resolved promise makes the first step run at once, and an empty list gives a
    // resolved result.
    Promise last = Resolved();
    for (auto& step : steps) last = last.ThenWait(owner, std::move(step));
    return last;
}

void Promise::Resolve() const {
    state->resolved = true;
    // The list is emptied before it is run, so a second Resolve finds nothing to call. A follower
    // added meanwhile sees `resolved` and runs at once.
    for (const Callback<>& follower : std::exchange(state->followers, {})) follower();
}

void Promise::Follow(Callback<> follower) const {
    if (state->resolved) {
        follower();
    } else {
        state->followers.push_back(std::move(follower));
    }
}

Promise Promise::Then(const Scope& owner, std::function<void()> call) const {
    return ThenWait(owner, [call = std::move(call)] {
        call();
        return Resolved();
    });
}

Promise Promise::ThenWait(const Scope& owner, std::function<Promise()> next) const {
    const Promise result;
    const Callback<> resolveResult(owner, [result] { result.Resolve(); });
    Follow({owner, [next = std::move(next), resolveResult] { next().Follow(resolveResult); }});
    return result;
}

}  // namespace orbwright::engine
