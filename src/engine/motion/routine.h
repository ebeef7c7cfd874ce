// A routine is a function that waits across frames. It does nothing until a Scope starts it or a routine awaits it.
//
//     co_await Seconds(0.5F);                     co_await NextFrame();        co_await EndOfFrame();
//     co_await Until([this] { return done; });
//     co_await FadeOut();                         // a routine of the same owner, run in place
//     co_await other->Start(other->FadeOut());    // someone else's, until it ends or is stopped
//
// Take parameters by value, and never make a lambda with captures a coroutine: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/scope.h"

namespace orbwright::engine {

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    Frame await_suspend(Frame caller) const {
        frame.promise().state = caller.promise().state;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

// What a routine waits for. All but EndOfFrame count from the next frame.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;
    std::function<bool()> condition;
    bool alreadyOver = false;

    bool await_ready() const { return alreadyOver; }
    void await_suspend(Routine::Frame waiting);
    static void await_resume() {}
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);
Wait operator co_await(RoutineHandle other);

}  // namespace orbwright::engine
