// The owner of waits. Every routine, tween, delayed call, subscription and callback belongs to a Scope and ends with
// it, which is why capturing `this` in one is safe. Each component is a Scope; a plain class keeps one as a member.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifeline.h"
#include "engine/forward.h"

namespace orbwright::engine {

struct RoutineState;

// A started routine or a delayed call. Dropping the handle does not stop it. A routine can co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> started) : state(std::move(started)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::shared_ptr<RoutineState> state;
};

class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    virtual ~Scope();

    // Runs the routine to its first wait before returning. Does nothing on an inactive object.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    // Calls back after this much game time. Neither StopRoutines nor deactivation cancels it.
    RoutineHandle After(float seconds, std::function<void()> call);

    // Ends the routines, tweens, delayed calls and callbacks made so far. Subscriptions stay.
    void EndWaits();

    const Lifeline& Life() const { return life; }
    // What a wait keeps in order to know whether it may still run.
    Ticket WaitTicket() const { return Ticket(life); }
    // Names the owner in the report of a fault.
    virtual std::string Describe() const { return "a scope"; }

protected:
    void EndLife();

private:
    virtual bool MayRunRoutines() const { return true; }

    Lifeline life = Lifeline::Begin();
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace orbwright::engine
