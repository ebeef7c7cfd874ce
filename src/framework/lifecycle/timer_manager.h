// Countdowns and repeating ticks. A timer calls back at most once a frame, and ends with its callback's owner.
#pragma once

#include <memory>
#include <vector>

#include "framework/lifecycle/modules.h"

namespace orbwright {

enum class TimerType { GameTime, RealTime, EveryFrame };

class TimerManager : public Manager<TimerManager>, public IUpdate {
public:
    class Timer : public std::enable_shared_from_this<Timer> {
    public:
        enum class TimerStatus { UnStart, Running, Paused, WaitForRemove };

        Timer(float period, Callback<> call, TimerType type, bool loop)
            : time(period), callback(std::move(call)), timeType(type), isLoop(loop) {}

        void Start() { status = TimerStatus::Running; }
        void Pause() { status = TimerStatus::Paused; }
        void Stop() { status = TimerStatus::WaitForRemove; }
        // Runs from 0 again, even after it was dropped.
        void Reset();
        float GetTimerProgress() const;
        std::string ToString() const;

    private:
        friend class TimerManager;
        // Says whether the timer is finished.
        bool Advance();

        float time;
        Callback<> callback;
        TimerType timeType;
        bool isLoop;
        // A float would round each frame away over the days that an offer runs.
        double lastTime = 0;
        TimerStatus status = TimerStatus::UnStart;
    };

    // It does not run until it is started.
    std::shared_ptr<Timer> CreateTimer(float time, Callback<> callback, TimerType timeType, bool isLoop);
    void CreateTimer(std::shared_ptr<Timer> timer);
    // For the rest of the run.
    void PauseAll() { isPause = true; }

    static float DeltaTime() { return Time().delta; }
    float ScaledDeltaTime() const { return Time().delta * TimeScale; }

    void OnUpdate() override;
    void OnDestroy() override { timerList.clear(); }

    // The timers themselves do not use it.
    float TimeScale = 1;

private:
    bool isPause = false;
    std::vector<std::shared_ptr<Timer>> timerList;
};

}  // namespace orbwright
