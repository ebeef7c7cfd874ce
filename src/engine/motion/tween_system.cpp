#include "engine/motion/tween_system.h"

#include "engine/core/errors.h"
#include "engine/core/frame_clock.h"

namespace orbwright::engine {
namespace {

// Steps and lengths are floats, so without this a tween of exactly n steps could take n + 1.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void TweenState::Call(const std::function<void()>& call) const {
    if (!call || !ownerTicket.IsValid()) return;
    Contain([this] { return ownerTicket.IsValid() ? "a tween of " + owner->Describe() : "a tween"; },
            std::function(call));
}

bool TweenState::Seek(double time) {
    time += kTimeTolerance - delay;
    if (time < 0) return false;
    const bool finished = loops != Tween::kForever && time >= static_cast<double>(seconds) * loops;
    const int loop = finished ? loops - 1 : seconds > 0 ? static_cast<int>(time / seconds) : 0;
    const double timeInLoop = finished ? seconds : time - static_cast<double>(seconds) * loop;
    const std::uint64_t run = startFrame;

    if (apply) {
        float t = seconds > 0 ? static_cast<float>(timeInLoop / seconds) : 1;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
        apply(curve ? curve->Evaluate(t) : Eased(ease, t));
    }
    for (; !steps.empty() && loopsPlayed < loop && GoesOn(); ++loopsPlayed) {
        PlaySteps(seconds);
        RewindSteps();
    }
    PlaySteps(timeInLoop);
    if (GoesOn()) Call(onUpdate);
    // A callback may have killed or restarted the tween.
    if (!finished || !GoesOn() || startFrame != run) return false;

    running = false;
    Call(onComplete);
    if (!running && !keepAfterCompletion && !inSequence) Kill();
    return true;
}

void TweenState::PlaySteps(double time) {
    const std::uint64_t run = startFrame;
    for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && GoesOn() && startFrame == run; ++i) {
        if (steps[i].done) continue;
        if (const auto tween = steps[i].tween) {
            // At the end, rounding must not leave a part short of its own.
            const double partTime = time >= seconds ? tween->TotalSeconds() : time - steps[i].start;
            if (tween->GoesOn()) tween->Seek(partTime);
        } else {
            steps[i].done = true;
            Call(steps[i].call);
        }
    }
}

void TweenState::Rewind() {
    running = !killed;
    loopsPlayed = 0;
    RewindSteps();
}

void TweenState::RewindSteps() {
    for (Step& step : steps) {
        step.done = false;
        if (step.tween) step.tween->Rewind();
    }
}

void TweenState::Kill() {
    running = false;
    if (!std::exchange(killed, true)) Call(onKill);
}

void TweenState::Release() {
    for (const Step& step : std::exchange(steps, {})) {
        if (step.tween) step.tween->Release();
    }
    running = false;
    killed = true;
    apply = nullptr;
    onUpdate = onComplete = onKill = nullptr;
}

TweenSystem::~TweenSystem() {
    for (const auto& tween : tweens) tween->Release();
}

void TweenSystem::Play(const std::shared_ptr<TweenState>& tween) {
    tween->startFrame = Time().frame;
    tween->startTime = Time().now;
    if (!std::exchange(tween->listed, true)) tweens.push_back(tween);
}

void TweenSystem::KillWhere(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : std::vector(tweens)) {
        if (!tween->inSequence && matches(*tween)) tween->Kill();
    }
}

void TweenSystem::Advance() {
    const FrameClock& clock = Time();
    // By index, because the list grows while it is walked.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.running || tween.inSequence || tween.startFrame == clock.frame || !tween.ownerTicket.IsValid())
            continue;
        if (!Contain([] { return "a tween"; }, [&] { tween.Seek(clock.now - tween.startTime); })) tween.Kill();
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
        const bool over = tween->killed || !tween->ownerTicket.IsValid();
        if (over && !tween->inSequence) tween->Release();
        tween->listed = !over && tween->running && !tween->inSequence;
        return !tween->listed;
    });
}

}  // namespace orbwright::engine
