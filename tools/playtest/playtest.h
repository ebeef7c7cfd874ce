// The whole real game without a window, at a fixed step, driven by commands. docs/playtest.md lists them. All input
// goes through the same pointer path as a player's. Points are design pixels from the top left.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/runtime.h"
#include "platform/scripted_platform.h"
namespace orbwright::platform {
class Screenshots;
}

namespace orbwright {

// A command that could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Playtest {
public:
    struct Options {
        std::uint64_t seed = 1;
        // Without one the store lasts as long as the playtest.
        std::string dataFolder;
        std::string extraAssets;
    };

    explicit Playtest(Options settings);
    ~Playtest();

    // Carries out one line and gives its answer, a JSON object with "ok".
    JsonText Run(std::string_view line);
    // No command has failed and no fault was counted.
    bool IsClean() const { return failedCommands == 0 && FaultCount() == 0; }

    // The rest throws CommandError.

    void Launch();
    // A runtime with no scene, for looking at templates.
    void LaunchEmpty();
    void Quit();
    void Kill();
    bool IsRunning() const { return runtime != nullptr; }
    void RequireRunning() const;

    void Step();
    void Wait(float seconds);
    void Until(const std::function<bool()>& holds, std::string_view what, float mostSeconds = 120);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    // The topmost visible control with that name, label or handler.
    void Tap(std::string_view name);

    // Over all launches.
    int FaultCount() const { return earlierFaults + (runtime ? runtime->FaultCount() : 0); }
    platform::Screenshots& Camera();

    const Options options;
    platform::ScriptedPlatform platform;
    // For the monkey and the bot, so that they leave the game's own draws alone.
    RandomStream random;
    // What `tune` has set.
    std::optional<int> slotUnlock;

private:
    void NoteNewPopups();

    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<platform::Screenshots> screenshots;
    std::vector<Ref<Component>> knownPopups;
    Vec2 pointer{0};
    int launches = 0;
    int earlierFaults = 0;
    int failedCommands = 0;
};

}  // namespace orbwright
