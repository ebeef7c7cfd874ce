// One run of the game. It owns the scene, all shared state, the clock and the random streams, and it runs the frames.
// Only one exists at a time; destroying it and making another on the same platform is a true restart.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_files.h"
#include "engine/core/frame_clock.h"
#include "engine/core/random.h"
#include "engine/scene/component_registry.h"

namespace orbwright::engine {

struct Platform;

class Runtime {
public:
    Runtime(Platform& platform, AssetFiles assets, ComponentRegistry components, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Runs no hook and stores nothing: without Quit it is as if the process had been killed.
    ~Runtime();

    static Runtime& Current();

    void RunFrame(float seconds);
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Delivers quit, takes the scene down in good order and commits the store. No frame may follow.
    void Quit();

    // From the moment that quit has been delivered.
    bool IsQuitting() const { return hasQuit; }

    // While any holder is alive and has not released it, game time stands still and the game sees no input.
    bool IsTimeHeld() const;
    void HoldTime(const Scope& holder);
    void ReleaseTime(const Scope& holder);

    // "where: what" for the first faults so far, and the count of them all.
    const std::vector<std::string>& Faults() const { return faults; }
    int FaultCount() const { return faultCount; }
    void CountFault(std::string description);

    Platform& platform;
    const AssetFiles assets;
    const ComponentRegistry components;
    const std::uint64_t seed;
    FrameClock clock;
    RandomStream random;
    RandomStream decorRandom;

private:
    friend struct StateAccess;
    struct States;

    void AdvanceClock(float seconds);
    void RunFixedSteps();
    void Draw();

    std::unique_ptr<States> states;
    std::vector<Lifeline> timeHolders;
    float unsteppedSeconds = 0;
    bool sceneIsNew = false;
    bool hasQuit = false;
    std::vector<std::string> faults;
    int faultCount = 0;
};

}  // namespace orbwright::engine
