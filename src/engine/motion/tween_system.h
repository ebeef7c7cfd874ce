// Advances the running tweens, in the order in which they were made.
#pragma once

#include <optional>

#include "engine/motion/tween.h"

namespace orbwright::engine {

struct TweenState {
    // One entry of a sequence.
    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> call;
        bool begun = false;
    };

    // Moves to this time since the start.
    void Seek(double time);
    void Rewind();
    void TakePresentUse();
    void Kill();
    // Lets go of the callbacks, which may hold this very tween.
    void Release();
    std::string Describe() const;
    float TotalSeconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    const Scope* owner = nullptr;
    Ticket ownerTicket;
    // Both are unset for a tween without a target.
    Ref<Object> target;
    std::optional<Ticket> targetUse;
    // Takes the eased progress.
    std::function<void(float)> apply;

    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // In the order of their start.
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    std::uint64_t startFrame = 0;
    double startTime = 0;
    int loopsPlayed = 0;
    // Counts the rewinds, so that a step can tell that one of its callbacks has restarted the tween.
    unsigned run = 0;
    bool running = true;
    bool killed = false;
    bool inSequence = false;
    bool listed = false;
    bool keepAfterCompletion = false;

private:
    void PlaySteps(double time, unsigned ofRun);
    void SeekParts(double time, unsigned ofRun);
    void RewindSteps();
    void Call(const std::function<void()>& call) const;
    bool GoesOn(unsigned ofRun) const { return running && run == ofRun && ownerTicket.IsValid(); }
};

class TweenSystem {
public:
    ~TweenSystem();

    void Play(const std::shared_ptr<TweenState>& tween);
    void KillWhere(const std::function<bool(const TweenState&)>& matches);
    // Called by the frame loop.
    void Advance();

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace orbwright::engine
