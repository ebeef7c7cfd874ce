#include "engine/motion/rig.h"

#include "engine/core/frame_clock.h"

namespace orbwright::engine {

void Rig::Validate() const {
    ClipSet::Validate();
    if (!initial.empty()) RequireClip(initial);
}

void Rig::PlayOnce(std::string_view clip, Callback<> done) {
    Play(clip, false);
    onDone = std::move(done);
}

void Rig::Loop(std::string_view clip) { Play(clip, true); }

void Rig::Play(std::string_view name, bool loop) {
    constexpr float kBlendSeconds = 0.12F;
    const Clip& clip = RequireClip(name);
    onDone = {};
    startFrame = Time().frame;
    SetAnimating(true);
    player.Play(clip, Self(), loop, player.Current() != nullptr ? std::min(kBlendSeconds, clip.length) : 0, 0);
}

void Rig::OnEnable() {
    if (!initial.empty() && !player.IsPlaying()) Play(initial, RequireClip(initial).loop);
}

void Rig::OnAnimate() {
    if (startFrame == Time().frame || !player.Advance(Time().delta * speed, Self())) return;
    const Callback<> done = std::exchange(onDone, {});
    SetAnimating(false);
    if (const std::string& next = player.Current()->next; !next.empty()) Loop(next);
    done();
}

}  // namespace orbwright::engine
