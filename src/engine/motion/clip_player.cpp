/*
 * Drives a Pose through one clip, frame by frame. Play ties tracks to channels and shows the first
 * pose; Advance then moves the time on, shows the pose and runs the events that are due. Hooks and
 * handlers called on the way may call Play or Stop. Both raise `plays`, and a method that finds
 * the count changed returns false before it touches the state of the newer play.
 */
#include "engine/motion/clip_player.h"

#include "engine/core/errors.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/wired_signal.h"

namespace orbwright::engine {
namespace {

// Steps and lengths are floats, so without this a clip of exactly n steps could take n + 1.
constexpr float kTimeTolerance = 1e-4F;

}  // namespace

void ClipPlayer::Play(const Clip& next, bool looping, float blendSeconds, float fromTime) {
    pose.AdoptChanges();
    for (Channel& channel : channels) channel.track = nullptr;
    for (const Clip::Track& track : next.tracks) {
        const Ref<Object> part = pose.FindPart(track.target);
        if (!part) continue;
        const Pose::Slot slot = pose.SlotOf(part, track.property);
        const auto known = std::ranges::find(channels, slot, &Channel::slot);
        (known != channels.end() ? *known : channels.emplace_back(Channel{slot})).track = &track;
    }
    // Channels left without a track are included, so that they blend back to rest instead of
    // jumping.
    for (Channel& channel : channels) channel.blendFrom = pose.Shown(channel.slot);

    ++plays;
    clip = &next;
    playing = true;
    loop = looping && next.length >= Clip::kShortestLoop;
    time = fromTime;
    startFrame = Time().frame;
    blendLength = blendLeft = blendSeconds;
    // Events before `fromTime` are passed over, while one exactly at it still runs. The search
    // needs the events sorted by time.
    nextEvent = static_cast<std::size_t>(std::ranges::lower_bound(next.events, fromTime, {}, &Clip::Event::at) -
                                         next.events.begin());
    ShowPose();
}

void ClipPlayer::Stop() {
    ++plays;
    playing = false;
}

bool ClipPlayer::Advance(float speed) {
    if (!playing || startFrame == Time().frame) return false;
    const float step = Time().delta * std::max(speed, 0.0F);
    time += step;
    blendLeft -= step;
    while (loop && time >= clip->length) {
        // Finishes the round's events before the time wraps: with a length of 0.5 and a time of
        // 1.2, two rounds finish and 0.2 remains. A handler may call StopLooping here, and then
        // the clip ends with this round.
        if (!RunEvents()) return false;
        if (!loop) break;
        time -= clip->length;
        nextEvent = 0;
    }
    // A clip shorter than its blend goes on until the blend is over.
    const bool ended = !loop && time + kTimeTolerance >= clip->length && blendLeft <= 0;
    if (ended) time = clip->length;
    if (!ShowPose() || !RunEvents()) return false;
    playing = !ended;
    return ended;
}

bool ClipPlayer::ShowPose() {
    const unsigned play = plays;
    const float lag = blendLeft > 0 ? blendLeft / blendLength : 0;
    for (const Channel& channel : channels) {
        const auto& [slot, track, from] = channel;
        pose.Show(slot, track != nullptr ? pose.OnTopOfRest(slot, track->At(time)) : pose.AtRest(slot), from, lag);
        if (play != plays) return false;
    }
    if (lag == 0) std::erase_if(channels, [](const Channel& channel) { return channel.track == nullptr; });
    return true;
}

bool ClipPlayer::RunEvents() {
    const unsigned play = plays;
    Object& root = pose.Root();
    while (play == plays && nextEvent < clip->events.size() && clip->events[nextEvent].at <= time + kTimeTolerance) {
        const Clip::Event& event = clip->events[nextEvent++];
        Contain([&] { return root.Path() + " (" + event.call + ")"; },
                [&] { CallHandler(*FindHandler(root, event.call), event.call, event.argument); });
    }
    return play == plays;
}

}  // namespace orbwright::engine
