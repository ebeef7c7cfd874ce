#include "engine/motion/tween_system.h"

#include "engine/core/errors.h"
#include "engine/core/frame_clock.h"

namespace orbwright::engine {
namespace {

// Steps and lengths are floats, so without this a tween of exactly n steps could take n + 1.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

std::string TweenState::Describe() const {
    return ownerTicket.IsValid() ? "a tween of " + owner->Describe() : "a tween";
}

void TweenState::Call(const std::function<void()>& call) const {
    // A copy, because the callback may replace itself or add to the sequence that holds it.
    if (call && ownerTicket.IsValid()) Contain([this] { return Describe(); }, std::function(call));
}

void TweenState::Seek(double time) {
    const unsigned thisRun = run;
    time += kTimeTolerance - delay;
    if (time < 0 || !GoesOn(thisRun)) return;
    const bool finished = loops != Tween::kForever && time >= static_cast<double>(seconds) * loops;
    const int loop = finished ? loops - 1 : seconds > 0 ? static_cast<int>(time / seconds) : 0;
    const double timeInLoop = finished ? seconds : time - static_cast<double>(seconds) * loop;

    if (apply && (!targetUse || targetUse->IsValid())) {
        float t = seconds > 0 ? static_cast<float>(timeInLoop / seconds) : 1;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
        apply(curve ? curve->Evaluate(t) : Eased(ease, t));
    }
    if (!steps.empty()) {
        for (; loopsPlayed < loop; ++loopsPlayed) {
            PlaySteps(seconds, thisRun);
            if (!GoesOn(thisRun)) return;
            RewindSteps();
        }
        PlaySteps(timeInLoop, thisRun);
    }
    if (onUpdate && GoesOn(thisRun)) Call(onUpdate);
    if (!finished || !GoesOn(thisRun)) return;

    running = false;
    Call(onComplete);
    if (!running && !keepAfterCompletion && !inSequence) Kill();
}

void TweenState::PlaySteps(double time, unsigned ofRun) {
    // By index, because a callback may add steps.
    for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && GoesOn(ofRun); ++i) {
        if (std::exchange(steps[i].begun, true) || steps[i].tween) continue;
        // However long the frame, a callback finds the parts as they are at its own time.
        const std::function<void()> call = steps[i].call;
        SeekParts(steps[i].start, ofRun);
        if (GoesOn(ofRun)) Call(call);
    }
    SeekParts(time, ofRun);
}

void TweenState::SeekParts(double time, unsigned ofRun) {
    for (std::size_t i = 0; i < steps.size() && GoesOn(ofRun); ++i) {
        TweenState* part = steps[i].tween.get();
        if (part == nullptr || !steps[i].begun) continue;
        // Rounding must not leave a part short of its end.
        const bool over = time >= steps[i].start + part->TotalSeconds();
        part->Seek(over ? part->TotalSeconds() : time - steps[i].start);
    }
}

void TweenState::Rewind() {
    ++run;
    running = !killed;
    loopsPlayed = 0;
    RewindSteps();
}

void TweenState::RewindSteps() {
    for (Step& step : steps) {
        step.begun = false;
        if (step.tween) step.tween->Rewind();
    }
}

void TweenState::TakePresentUse() {
    if (target) targetUse = target->CurrentUse();
    for (const Step& step : steps) {
        if (step.tween) step.tween->TakePresentUse();
    }
}

void TweenState::Kill() {
    running = false;
    if (std::exchange(killed, true)) return;
    for (const Step& step : steps) {
        if (step.tween) step.tween->Kill();
    }
    Call(onKill);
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
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.inSequence || tween.startFrame == clock.frame) continue;
        if (!Contain([&] { return tween.Describe(); }, [&] { tween.Seek(clock.now - tween.startTime); })) tween.Kill();
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
        const bool over = tween->killed || !tween->ownerTicket.IsValid();
        if (over && !tween->inSequence) tween->Release();
        // One that is kept after completion stays, so that it can still be killed.
        return over || tween->inSequence;
    });
}

}  // namespace orbwright::engine
