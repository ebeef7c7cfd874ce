// Resumes routines and makes delayed calls when they fall due, in the order in which they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/motion/routine.h"

namespace orbwright::engine {

// A started routine, or a delayed call.
struct RoutineState {
    const Scope* owner = nullptr;
    Lifeline ownerLife;
    Routine routine;
    std::coroutine_handle<> resumeAt;
    std::function<void()> delayedCall;

    Wait wait;
    std::uint64_t waitingSinceFrame = 0;
    double dueTime = 0;

    bool executing = false;
    bool over = false;

    void BeginWait(Wait next);
    // A routine that is executing goes on to its next wait.
    void Stop();
};

class RoutineScheduler {
public:
    // Runs the routine to its first wait.
    void Launch(const std::shared_ptr<RoutineState>& state);
    void Schedule(std::shared_ptr<RoutineState> delayedCall);

    void RunDue();
    void RunEndOfFrame();

private:
    static void Execute(RoutineState& state, void (*action)(RoutineState&));
    static void Resume(RoutineState& state);
    static void ResumeIfConditionHolds(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> waiting;
};

}  // namespace orbwright::engine
