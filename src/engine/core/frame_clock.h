// Time as the frame loop counts it, in seconds since the launch. It stands still within a frame.
#pragma once

#include <cstdint>

namespace orbwright::engine {

struct FrameClock {
    // Game time: a step is at most 0.1 s, and none passes while time is held.
    float delta = 0;
    double now = 0;
    // Real time: the steps as they were.
    float realDelta = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
};

const FrameClock& Time();

}  // namespace orbwright::engine
