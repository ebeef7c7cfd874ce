/*
 * Keeps started routines and delayed calls in one list and resumes them when their wait is over.
 * Launch runs a routine to its first wait; after that RunDue handles timed and conditional waits,
 * and RunEndOfFrame the rest. Every step goes through Execute, which contains failures and
 * releases a state that has ended. Ended entries leave the list only at the end of RunEndOfFrame,
 * so indices hold during both walks.
 */
#include "engine/motion/routine_scheduler.h"

#include "engine/core/errors.h"
#include "engine/core/frame_clock.h"

namespace orbwright::engine {
namespace {

// Steps and waits are floats, so without this a wait of exactly n steps could take n + 1.
constexpr double kTimeTolerance = 1e-5;

double NowFor(Wait::Kind kind) { return kind == Wait::Kind::RealTime ? Time().realNow : Time().now; }

}  // namespace

void RoutineState::BeginWait(Wait next) {
    wait = std::move(next);
    waitingSinceFrame = Time().frame;
    dueTime = NowFor(wait.kind) + wait.seconds - kTimeTolerance;
}

void RoutineState::Stop() {
    over = true;
    // A coroutine frame must not be destroyed while it runs, so Execute calls Stop again once the
    // step has returned.
    if (executing) return;
    routine = {};
    delayedCall = nullptr;
    wait.condition = nullptr;
}

void RoutineScheduler::Launch(const std::shared_ptr<RoutineState>& state) {
    const Routine::Frame frame = state->routine.frame;
    if (!frame) return state->Stop();
    frame.promise().state = state.get();
    state->resumeAt = frame;
    // Listed before it runs, so that routines it launches on the way come after it.
    waiting.push_back(state);
    Execute(*state, Resume);
}

void RoutineScheduler::Schedule(std::shared_ptr<RoutineState> delayedCall) {
    waiting.push_back(std::move(delayedCall));
}

void RoutineScheduler::RunDue() {
    const std::uint64_t frame = Time().frame;
    // By index, because the list grows while it is walked.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        // The state lives on the heap, so this reference survives the list growing under it.
        RoutineState& state = *waiting[i];
        if (state.over || state.waitingSinceFrame == frame || state.wait.kind == Wait::Kind::EndOfFrame) continue;
        if (state.wait.kind == Wait::Kind::Condition) {
            Execute(state, ResumeIfConditionHolds);
        } else if (NowFor(state.wait.kind) >= state.dueTime) {
            Execute(state, Resume);
        }
    }
}

void RoutineScheduler::RunEndOfFrame() {
    // By index, because the list grows while it is walked.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        RoutineState& state = *waiting[i];
        if (!state.over && state.wait.kind == Wait::Kind::EndOfFrame) Execute(state, Resume);
    }
    std::erase_if(waiting, [](const auto& state) { return state->over; });
}

void RoutineScheduler::Execute(RoutineState& state, void (*action)(RoutineState&)) {
    const auto where = [&state] { return state.ownerLife.IsAlive() ? state.owner->Describe() : "an ended scope"; };
    state.executing = true;
    const bool succeeded = Contain(where, [&] { action(state); });
    state.executing = false;
    if (!succeeded || state.over) state.Stop();
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.delayedCall) {
        state.over = true;
        state.delayedCall();
        return;
    }
    state.resumeAt.resume();
    // The outermost frame decides: a nested routine that ends returns into its caller within the
    // same resume.
    if (!state.routine.frame.done()) return;
    state.over = true;
    state.routine.await_resume();  // rethrows the routine's failure
}

void RoutineScheduler::ResumeIfConditionHolds(RoutineState& state) {
    // The condition itself may stop the routine, which must then not go on.
    if (state.wait.condition() && !state.over) Resume(state);
}

}  // namespace orbwright::engine
