// Times the real game frame by frame, draw list included, and counts the batches that each frame would submit. The
// picture itself is left to the device, which costs the same for a bare window.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/device/graphics.h"
#include "playtest/playtest.h"

namespace orbwright {

// Takes the draw list in place of a screen, and keeps the most batches that one frame has had.
class CountingGraphics : public GraphicsDevice {
public:
    void Draw(const DrawList& list) override;
    void DropUnusedPages() override {}

    int lastBatches = 0;
    int mostBatches = 0;
    // When set, the batches and graphics of the busiest frame, in drawing order, to see what splits them.
    bool explain = false;
    std::string busiestFrame;
};

struct FrameSample {
    // The processor time of the game's thread, which other work on a busy machine does not inflate.
    double milliseconds = 0;
    // What a clock on the wall shows.
    double wallMilliseconds = 0;
    int batches = 0;
};

class FrameMeter {
public:
    // Builds the draw list of every frame from now on.
    explicit FrameMeter(Playtest& game);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    // Runs `frames` (a call that steps the game one or more frames) and keeps the time that it took, as one sample.
    FrameSample Measure(const std::function<void()>& frames);
    // Steps until `done` holds, `mostSeconds` of game time at most, and keeps each frame's sample.
    void StepUntil(const std::function<bool()>& done, float mostSeconds, std::vector<FrameSample>& samples);
    void StepFor(float seconds, std::vector<FrameSample>& samples);

    // The most batches of one frame since the last call.
    int TakeMostBatches() { return std::exchange(graphics.mostBatches, 0); }

    CountingGraphics graphics;

private:
    Playtest& game;
};

// The smallest value that at least `share` of the values do not exceed.
double Percentile(std::vector<double> values, double share);
std::vector<double> Milliseconds(const std::vector<FrameSample>& samples);
std::vector<double> WallMilliseconds(const std::vector<FrameSample>& samples);
int MostBatches(const std::vector<FrameSample>& samples);

// Runs a command and throws, with its answer, when it fails.
void Do(Playtest& game, std::string_view commands);

}  // namespace orbwright
