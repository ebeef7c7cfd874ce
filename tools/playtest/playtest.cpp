/*
 * Owns one scripted platform and, between a launch and a quit or kill, one game runtime on top of
 * it. Command lines enter through Run, which turns exceptions into answers. Input is queued for
 * the engine and takes effect in Step, through which waits and taps also pass. Step notes new
 * popups as well, so events are recorded however time is advanced. The platform, fault total and
 * random stream outlast each runtime.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include <cmath>

#include "app/game_setup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "framework/popups/popup.h"
#include "framework/profile/game_unlock_manager.h"
#include "platform/sdl/screenshots.h"
#include "playtest/commands.h"
#include "playtest/observer.h"

namespace orbwright {
namespace {

// Holds nothing; it only names the shared scope with which the scene handler is connected.
struct SceneWatcher : Scope {};

}  // namespace

// Members are initialized in the order of their declaration, so options must stay declared before
// platform and random, which read it. With seed 1 the random stream starts from 0x5EEC, apart from
// the platform's seed.
Playtest::Playtest(Options settings)
    : options(std::move(settings)), platform(options.seed, options.dataFolder), random(options.seed ^ 0x5EED) {}

Playtest::~Playtest() = default;

JsonText Playtest::Run(std::string_view line) {
    try {
        JsonText answer = JsonText::Object({{"ok", true}});
        RunCommand(*this, line, answer);
        return answer;
    } catch (const std::exception& error) {
        // Counted for IsClean. The partly filled answer is dropped, so a failure carries only its
        // message.
        ++failedCommands;
        return JsonText::Object({{"ok", false}, {"error", error.what()}});
    }
}

void Playtest::RequireRunning() const {
    if (!IsRunning()) throw CommandError("the game is not running");
}

void Playtest::LaunchEmpty() {
    if (IsRunning()) throw CommandError("the game is running already");
    // Each launch has its own draws, or a level that was lost once would be lost the same way for ever.
    constexpr std::uint64_t kSeedsPerLaunch = 1ULL << 32;
    // The first launch uses the seed itself, the second the seed plus 2^32.
    runtime = MakeRuntime(platform.interfaces, options.extraAssets, options.seed + kSeedsPerLaunch * launches++);
    Scenes().onLoaded.Connect(Shared<SceneWatcher>(),
                              [this](const std::string&) { platform.events.push_back({"scene", SceneName()}); });
    if (slotUnlock) GameUnlockManager::GetInstanse().slotUnlock = *slotUnlock;
}

void Playtest::Launch() {
    LaunchEmpty();
    try {
        LaunchGame();
    } catch (const std::exception&) {
        // Without this the half-started runtime would remain, and the next launch would be refused
        // as running already.
        Kill();
        throw;
    }
    Step();
    Step();
    runtime->SetFocus(true);
}

void Playtest::Quit() {
    RequireRunning();
    runtime->Quit();
    Kill();
}

void Playtest::Kill() {
    RequireRunning();
    // Must be read before the reset, as the count goes with the runtime. Two faults here and one
    // in the next launch make FaultCount give 3.
    earlierFaults += runtime->FaultCount();
    runtime.reset();
    platform.audio.StopMusic();
}

void Playtest::Step() {
    RequireRunning();
    platform.Step(*runtime);
    NoteNewPopups();
}

void Playtest::NoteNewPopups() {
    // Entries that have become null are dropped, so the list does not keep growing as popups come
    // and go.
    std::erase(knownPopups, nullptr);
    for (const Ref<Popup>& popup : OpenPopups()) {
        if (std::ranges::find(knownPopups, Ref<Component>(popup)) != knownPopups.end()) continue;
        knownPopups.emplace_back(popup);
        platform.events.push_back({"popup", popup->ClassName()});
    }
}

void Playtest::Wait(float seconds) {
    RequireRunning();
    // Rounds to the nearest whole step: time worth 2.4 steps runs 2, and less than half a step
    // runs none.
    for (auto steps = std::llround(seconds / platform::ScriptedPlatform::kStep); steps > 0; --steps) Step();
}

void Playtest::Until(const std::function<bool()>& holds, std::string_view what, float mostSeconds) {
    RequireRunning();
    // The condition is tested before the deadline and before any step, so one that already holds
    // costs no game time.
    for (const double deadline = Time().realNow + mostSeconds; !holds(); Step()) {
        if (Time().realNow > deadline) throw CommandError(fmt::format("waited {} s in vain for {}", mostSeconds, what));
    }
}

void Playtest::Press(Vec2 point) {
    RequireRunning();
    pointer = FlipY(point);
    Input().Queue({InputEvent::Kind::Press, pointer});
    Step();
}

void Playtest::Move(Vec2 point) {
    RequireRunning();
    pointer = FlipY(point);
    Input().Queue({InputEvent::Kind::Move, pointer});
    Step();
}

void Playtest::Release() {
    RequireRunning();
    // Released where the last press or move left the pointer.
    Input().Queue({InputEvent::Kind::Release, pointer});
    Step();
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Playtest::Tap(std::string_view name) {
    constexpr float kPatienceSeconds = 3;
    const auto find = [name]() -> std::optional<ControlInfo> {
        const auto controls = VisibleControls();
        const auto match =
            std::ranges::find_if(controls, [name](const ControlInfo& control) { return control.Answers(name); });
        return match != controls.end() ? std::optional(*match) : std::nullopt;
    };
    // A control that is still sliding in may have left the point by the release, so a miss is tried again.
    Until(
        [&] {
            const auto target = find();
            if (!target || !target->control->AcceptsInput()) return false;
            Press(target->point);
            const auto moved = find();
            // A control that the press itself destroyed counts as tapped. Otherwise it must still
            // be reachable within a quarter of its height: at 80 pixels high, a shift of 19 passes
            // and one of 20 does not.
            const bool stillThere =
                !target->control || (moved && moved->control == target->control &&
                                     glm::distance(moved->point, target->point) < target->rect.Size().y / 4);
            // Leaves the design area first so that the release does not land on the control; Until
            // then steps and tries again.
            if (!stillThere) Move(Vec2(-1));
            Release();
            return stillThere;
        },
        fmt::format("a control \"{}\" that takes a tap", name), kPatienceSeconds);
}

platform::Screenshots& Playtest::Camera() {
    // Created on first use and kept across launches.
    if (!screenshots) screenshots = std::make_unique<platform::Screenshots>();
    return *screenshots;
}

}  // namespace orbwright
