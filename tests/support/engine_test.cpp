/*
 * Gives each test a runtime of its own, steps it, and counts in faultsTaken the faults already
 * handed out, so that TearDown fails on the rest.
 */
#include "support/engine_test.h"

#include <cmath>

namespace orbwright {

void EngineTest::TearDown() { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

void EngineTest::Restart() {
    if (runtime) TearDown();
    runtime.reset();
    faultsTaken = 0;
    ComponentRegistry registry = EngineComponents();
    RegisterComponents(registry);
    runtime = std::make_unique<Runtime>(
        scripted.interfaces, AssetFiles({platform::ShippedAssetsFolder(), extraAssets.Path()}), std::move(registry), 1);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) scripted.Step(*runtime);
}

void EngineTest::RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds / platform::ScriptedPlatform::kStep)));
}

std::vector<std::string> EngineTest::TakeFaults() {
    // The exchange stores the new count and gives the old: with two of five faults taken, the last
    // three are returned.
    const auto untaken = std::span(runtime->Faults()).subspan(std::exchange(faultsTaken, runtime->Faults().size()));
    return {untaken.begin(), untaken.end()};
}

}  // namespace orbwright
