/*
 * Plays clips in turn on one ClipPlayer, with a queue of those still waiting. Each way to start a
 * clip ends in Begin, and OnAnimate moves the player on and picks what follows when a clip has
 * ended.
 */
#include "engine/motion/rig.h"

namespace orbwright::engine {

void Rig::PlayOnce(std::string_view clip, Callback<> done) { Replace({&RequireClip(clip), false, std::move(done)}); }

void Rig::Loop(std::string_view clip) { Replace({&RequireClip(clip), true}); }

void Rig::QueueOnce(std::string_view clip, Callback<> done) { Queue({&RequireClip(clip), false, std::move(done)}); }

void Rig::QueueLoop(std::string_view clip) { Queue({&RequireClip(clip), true}); }

void Rig::Replace(Turn turn) {
    queue.clear();
    Begin(std::move(turn));
}

// A handler run by a clip's last event still finds the player playing, so its turn is queued here
// and OnAnimate begins it straight after.
void Rig::Queue(Turn turn) {
    if (!player.IsPlaying()) return Begin(std::move(turn));
    player.StopLooping();
    queue.push_back(std::move(turn));
}

void Rig::Begin(Turn turn) {
    constexpr float kBlendSeconds = 0.12F;
    // The first clip has nothing to blend from. The cap keeps a short clip from being held past
    // its end, as Advance waits for the blend.
    const float blend = player.Current() != nullptr ? std::min(kBlendSeconds, turn.clip->length) : 0;
    onDone = std::move(turn.done);
    SetAnimating(true);
    player.Play(*turn.clip, turn.loop && queue.empty(), blend, 0);
}

void Rig::OnEnable() {
    if (initial.empty() || player.IsPlaying()) return;
    const Clip& clip = RequireClip(initial);
    Begin({&clip, clip.loop});
}

void Rig::OnAnimate() {
    if (!player.Advance(speed)) return;
    // Taken out before Begin puts the next turn's callback in its place, and called last, so that
    // it finds the next clip begun and may replace it.
    const Callback<> done = std::exchange(onDone, {});
    SetAnimating(false);
    if (!queue.empty()) {
        Turn turn = std::move(queue.front());
        queue.erase(queue.begin());
        Begin(std::move(turn));
    } else if (const std::string& next = player.Current()->next; !next.empty()) {
        Loop(next);
    }
    done();
}

}  // namespace orbwright::engine
