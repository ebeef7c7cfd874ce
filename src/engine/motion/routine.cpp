/*
 * Ties routines and delayed calls to the Scope that starts them. Start and After each make a
 * RoutineState, list it in `routines` and pass it to the shared scheduler; the handle they return
 * shares that state. Ending the scope's waits or its life stops whatever is still listed.
 */
#include "engine/motion/routine.h"

#include "engine/core/shared_state.h"
#include "engine/motion/routine_scheduler.h"

namespace orbwright::engine {
namespace {

std::shared_ptr<RoutineState> AddState(const Scope& owner, std::vector<std::shared_ptr<RoutineState>>& owned) {
    // States that are over are dropped only here, when something new is added, so the list may
    // hold some until then.
    std::erase_if(owned, [](const auto& state) { return state->over; });
    return owned.emplace_back(std::make_shared<RoutineState>(RoutineState{&owner, owner.Life()}));
}

}  // namespace

void Wait::await_suspend(Routine::Frame waiting) {
    RoutineState& state = *waiting.promise().state;
    state.resumeAt = waiting;
    state.BeginWait(std::move(*this));
}

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait NextFrame() { return Seconds(0); }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

// An empty handle counts as not running, so waiting for a routine that was refused is over from
// the outset.
Wait operator co_await(RoutineHandle other) {
    Wait wait = Until([other] { return !other.IsRunning(); });
    wait.alreadyOver = !other.IsRunning();
    return wait;
}

bool RoutineHandle::IsRunning() const { return state && !state->over; }

void RoutineHandle::Stop() const {
    // A copy, because the handle may itself live in what stopping frees.
    if (const auto stopped = state) stopped->Stop();
}

Scope::~Scope() { EndLife(); }

RoutineHandle Scope::Start(Routine routine) {
    // The empty handle returned here can be used like any other: it is not running, and Stop does
    // nothing.
    if (!life.IsAlive() || !MayRunRoutines()) return {};
    auto state = AddState(*this, routines);
    state->routine = std::move(routine);
    Shared<RoutineScheduler>().Launch(state);
    return RoutineHandle(std::move(state));
}

// Unlike Start, this does not ask MayRunRoutines. The filled `delayedCall` is also what makes
// StopRoutines pass the state over; EndWaits stops it.
RoutineHandle Scope::After(float seconds, std::function<void()> call) {
    if (!life.IsAlive() || !call) return {};
    auto state = AddState(*this, routines);
    state->delayedCall = std::move(call);
    state->BeginWait(Seconds(seconds));
    Shared<RoutineScheduler>().Schedule(state);
    return RoutineHandle(std::move(state));
}

void Scope::StopRoutines() {
    if (routines.empty()) return;
    // Walks a copy, so that the loop holds even if stopping a routine leads to changes in
    // `routines`.
    for (const auto& state : std::vector(routines)) {
        if (!state->delayedCall) state->Stop();
    }
}

void Scope::EndWaits() {
    life.NextRound();
    for (const auto& state : std::exchange(routines, {})) state->Stop();
}

void Scope::EndLife() {
    // Life ends first, so that Start and After refuse anything new while the waits are being
    // stopped.
    life.End();
    EndWaits();
}

}  // namespace orbwright::engine
