/*
 * Counts timers down from the manager's frame update: OnUpdate asks each listed timer to Advance
 * and drops those that report they are finished. A new timer is listed at once but counts only
 * after Start. Stop merely marks it, and the next Advance leads to its removal.
 */
#include "framework/lifecycle/timer_manager.h"

#include <fmt/core.h>

#include <cmath>

namespace orbwright {

void TimerManager::Timer::Reset() {
    // A stopped timer may be still listed or already dropped, so CreateTimer adds it only if it is
    // absent.
    if (status == TimerStatus::WaitForRemove) Instance().CreateTimer(shared_from_this());
    lastTime = 0;
    Start();
}

float TimerManager::Timer::GetTimerProgress() const {
    if (status != TimerStatus::Running) return 0;
    return lastTime < time ? static_cast<float>(lastTime) / time : 1;
}

std::string TimerManager::Timer::ToString() const {
    return fmt::format("{}s loop:{}", time - static_cast<float>(lastTime), isLoop ? "True" : "False");
}

bool TimerManager::Timer::Advance() {
    if (status == TimerStatus::WaitForRemove || callback.HasLostItsOwner()) return true;
    if (status != TimerStatus::Running) return false;
    if (timeType != TimerType::EveryFrame) {
        lastTime += timeType == TimerType::GameTime ? Time().delta : Time().realDelta;
        if (lastTime < time) return false;
        if (isLoop) {
            // The overshoot is kept: a 1 s loop that reaches 1.25 goes on from 0.25. A period of 0
            // must not reach fmod, which would give NaN.
            lastTime = time > 0 ? std::fmod(lastTime, time) : 0;
        } else {
            // Stopped before the callback, so that a Reset made inside it wins and the timer stays
            // listed.
            Stop();
        }
    }
    callback();
    return status == TimerStatus::WaitForRemove;
}

std::shared_ptr<TimerManager::Timer> TimerManager::CreateTimer(float time, Callback<> callback, TimerType timeType,
                                                               bool isLoop) {
    return timerList.emplace_back(std::make_shared<Timer>(time, std::move(callback), timeType, isLoop));
}

void TimerManager::CreateTimer(std::shared_ptr<Timer> timer) {
    if (std::ranges::find(timerList, timer) == timerList.end()) timerList.push_back(std::move(timer));
}

void TimerManager::OnUpdate() {
    if (isPause) return;
    // Backwards, so that an erasure shifts only timers already visited, and those that a callback
    // appends wait for the next frame.
    for (auto i = std::ssize(timerList) - 1; i >= 0; --i) {
        if (timerList[i]->Advance()) timerList.erase(timerList.begin() + i);
    }
}

}  // namespace orbwright
