// Plays one clip at a time on a pose. What the last clip moved and the new one does not goes back to rest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/motion/pose.h"

namespace orbwright::engine {

class ClipPlayer {
public:
    explicit ClipPlayer(Pose& moved) : pose(moved) {}

    // The first pose is taken at once; time counts from the next frame.
    void Play(const Clip& next, bool looping, float blendSeconds, float fromTime);
    // Holds the pose. No further event is run.
    void Stop();
    // Makes the present round the last.
    void StopLooping() { loop = false; }
    // Moves on by one frame, runs the events that fall due, and says whether the clip came to its end.
    bool Advance(float speed);

    const Clip* Current() const { return clip; }
    bool IsPlaying() const { return playing; }

private:
    struct Channel {
        Pose::Slot slot = 0;
        // Null while the channel is going back to rest.
        const Clip::Track* track = nullptr;
        Clip::Value blendFrom;
    };

    // Both run game code, which may play another clip or stop this one. They say whether the same play is still on.
    bool ShowPose();
    bool RunEvents();

    Pose& pose;
    std::vector<Channel> channels;
    const Clip* clip = nullptr;
    bool playing = false;
    bool loop = false;
    float time = 0;
    float blendLength = 0;
    float blendLeft = 0;
    std::size_t nextEvent = 0;
    std::uint64_t startFrame = 0;
    unsigned plays = 0;
};

}  // namespace orbwright::engine
