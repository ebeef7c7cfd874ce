/*
 * Runs the game frame by frame and turns each run into a sample of processor time, wall time and
 * batch count. A meter puts its own counting device in the platform's graphics slot, so a draw
 * list handed to the platform ends in `Draw`, which leaves its batch count for `Measure` to read.
 * The stepping methods build on `Measure` and append to the caller's samples. The free functions
 * reduce those samples to single figures.
 */
#include "frame_meter.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/device/platform.h"
#include "engine/core/text_parsing.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/runtime.h"

namespace orbwright {

void CountingGraphics::Draw(const DrawList& list) {
    lastBatches = static_cast<int>(list.batches.size());
    // A tie keeps the earlier frame, and the costly text below is built only for a new maximum.
    if (lastBatches <= mostBatches) return;
    mostBatches = lastBatches;
    if (!explain) return;
    busiestFrame = "  batches:";
    for (const DrawList::Batch& batch : list.batches)
        busiestFrame += fmt::format(" {}{}", batch.page->atlas, batch.blend == Blend::Additive ? "+" : "");
    busiestFrame += "\n  graphics (atlas, overlay, layer, order):\n";
    // Drawn again one by one, to tell which atlas each of them uses.
    for (const DrawItem& item : GraphicsInOrder()) {
        Graphic& graphic = *item.graphic;
        if (item.state.alpha * graphic.color.a <= 0) continue;
        // A fresh list for each graphic keeps its batch from merging with a neighbour's, so the
        // front batch names its own atlas.
        DrawList alone;
        Painter painter(alone, item.state, item.View(), graphic.Self().ToWorld(), graphic.blend);
        graphic.Draw(painter);
        if (alone.batches.empty()) continue;
        busiestFrame += fmt::format("    {} {}{} {} {} {}\n", graphic.Describe(), alone.batches.front().page->atlas,
                                    graphic.blend == Blend::Additive ? "+" : "", item.state.overlay,
                                    static_cast<int>(item.state.layer), item.state.order);
    }
}

// The platform now points into this meter, and the destructor writes through `game`, so the meter
// must be destroyed before the Playtest.
FrameMeter::FrameMeter(Playtest& driven) : game(driven) { game.platform.interfaces.graphics = &graphics; }

FrameMeter::~FrameMeter() { game.platform.interfaces.graphics = nullptr; }

namespace {

double ThreadMilliseconds() {
    constexpr double kPerSecond = 1000;
    constexpr double kPerNanosecond = 1e-6;
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * kPerSecond + static_cast<double>(now.tv_nsec) * kPerNanosecond;
}

}  // namespace

FrameSample FrameMeter::Measure(const std::function<void()>& frames) {
    using Clock = std::chrono::steady_clock;
    const double startCpu = ThreadMilliseconds();
    const auto start = Clock::now();
    frames();
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    // The count is that of the last list drawn: earlier frames of a longer run are not in it.
    return {ThreadMilliseconds() - startCpu, spent.count(), graphics.lastBatches};
}

void FrameMeter::StepUntil(const std::function<bool()>& done, float mostSeconds, std::vector<FrameSample>& samples) {
    // `done` is asked before each step, so nothing is sampled if it already holds. Running out of
    // time ends the loop without an error.
    for (const double deadline = Time().realNow + mostSeconds; !done() && Time().realNow < deadline;)
        samples.push_back(Measure([this] { game.Step(); }));
}

void FrameMeter::StepFor(float seconds, std::vector<FrameSample>& samples) {
    const double until = Time().realNow + seconds;
    // The extra second keeps the deadline from ending the run before the condition does.
    StepUntil([until] { return Time().realNow >= until; }, seconds + 1, samples);
}

double Percentile(std::vector<double> values, double share) {
    // Must come before the clamp, whose upper bound would be 0, below its lower bound of 1.
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // With 150 values and a share of 0.99, 148.5 rounds up to rank 149, which is index 148. A
    // share of 1 gives the largest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::vector<double> Milliseconds(const std::vector<FrameSample>& samples) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const FrameSample& sample : samples) values.push_back(sample.milliseconds);
    return values;
}

std::vector<double> WallMilliseconds(const std::vector<FrameSample>& samples) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const FrameSample& sample : samples) values.push_back(sample.wallMilliseconds);
    return values;
}

int MostBatches(const std::vector<FrameSample>& samples) {
    // Needs at least one sample, as the maximum of an empty range is undefined.
    return std::ranges::max(samples, {}, &FrameSample::batches).batches;
}

void Do(Playtest& game, std::string_view commands) {
    for (const std::string_view line : Split(commands, ";")) {
        const std::string answer = game.Run(line).Dump();
        // Compares text, so `ok` must be the answer's first key. Commands before the failing one
        // have already taken effect.
        if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("{}: {}", line, answer));
    }
}

}  // namespace orbwright
