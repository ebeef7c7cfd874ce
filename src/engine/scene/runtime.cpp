/*
 * Runs the game frame by frame and holds the states that the engine shares. RunFrame moves the
 * clock, delivers answers and input, runs the hooks, routines and tweens, then lays out and draws,
 * and only after that destroys queued objects and changes the scene. Shared states are looked up
 * by key through the current Runtime, so they can be reached only while one exists. Quit ends the
 * frames for good.
 */
#include "engine/scene/runtime.h"

#include <unordered_map>

#include "engine/core/device/http.h"
#include "engine/core/device/platform.h"
#include "engine/core/device/store.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/shared_state.h"
#include "engine/motion/routine_scheduler.h"
#include "engine/motion/tween_system.h"
#include "engine/render/canvas.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace orbwright::engine {
namespace {

// Caps game time per frame: after a stall of 0.5 seconds the game moves on by 0.1, which is about
// five fixed steps and not twenty-five.
constexpr float kLongestStep = 0.1F;
constexpr float kFixedStep = 0.02F;
constexpr std::size_t kFaultsRemembered = 20;
constexpr std::uint64_t kDecorSeedOffset = 0xD1B54A32D192ED03;

// The game's one mutable global.
Runtime* current = nullptr;

}  // namespace

// The list owns the states and remembers their order; the map holds bare pointers for quick
// lookup.
struct Runtime::States {
    std::unordered_map<const void*, void*> byKey;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> inOrderMade;

    // Latest first, so that each can still use what it was made from.
    void Clear() {
        while (!inOrderMade.empty()) {
            // The state is taken out of both containers before it is destroyed at the end of this
            // pass. Its destructor may therefore look up older states, and a state that it adds is
            // cleared by a later pass.
            const auto last = std::move(inOrderMade.back());
            inOrderMade.pop_back();
            byKey.erase(last.first);
        }
    }
};

struct StateAccess {
    static auto& States() { return *Runtime::Current().states; }
};

void* detail::FindState(const void* key) {
    const auto& byKey = StateAccess::States().byKey;
    const auto entry = byKey.find(key);
    return entry != byKey.end() ? entry->second : nullptr;
}

void* detail::AddState(const void* key, std::shared_ptr<void> state) {
    auto& states = StateAccess::States();
    // The bare pointer stays good when the list grows, because only the shared_ptr moves and not
    // the state it owns.
    return states.byKey[key] = states.inOrderMade.emplace_back(key, std::move(state)).second.get();
}

Runtime::Runtime(Platform& device, AssetFiles files, ComponentRegistry registry, std::uint64_t randomSeed)
    : platform(device),
      assets(std::move(files)),
      components(std::move(registry)),
      seed(randomSeed),
      random(randomSeed),
      decorRandom(randomSeed + kDecorSeedOffset),
      states(std::make_unique<States>()) {
    // A constructor that throws runs no destructor, so the Runtime that already exists stays
    // current.
    if (current != nullptr) throw Fault("only one Runtime may exist at a time");
    current = this;
}

Runtime::~Runtime() {
    Shared<World>().Abandon();
    states->Clear();
    // Cleared last, because the lookup of states goes through Current() and the destructors above
    // may still need it.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) throw Fault("the game is not running");
    return *current;
}

void Runtime::RunFrame(float seconds) {
    if (hasQuit) throw Fault("the game has quit");
    auto& world = Shared<World>();
    auto& routines = Shared<RoutineScheduler>();

    AdvanceClock(seconds);
    // Taken first, so that nothing asked for in either step is answered in the same frame.
    AnswerQueue answers = std::exchange(Shared<AnswerQueue>(), {});
    platform.http.Poll();
    answers.Deliver();
    Input().BeginFrame();
    Contain([] { return "the pointer"; }, [] { Shared<PointerDispatcher>().Dispatch(); });
    RunFixedSteps();
    world.RunStartHooks();
    world.RunTicks(World::Tick::Update);
    routines.RunDue();
    Shared<TweenSystem>().Advance();
    world.RunTicks(World::Tick::Animate);
    world.RunTicks(World::Tick::Late);
    Canvas::FitAll();
    Contain([] { return "the layout"; }, Layout::RebuildAll);
    Draw();
    routines.RunEndOfFrame();
    world.DestroyQueued();
    // Drawing is already over for this frame, so the flag is read by the next frame's Draw, the
    // first to show the new scene.
    sceneIsNew = Scenes().Advance();
    // What a new scene's hooks destroy, such as the twin of a kept object, must not start.
    world.DestroyQueued();
    Store().Commit();
}

void Runtime::Draw() {
    // Without graphics the frame still runs in full, only undrawn.
    if (platform.graphics == nullptr) return;
    platform.graphics->Draw(BuildDrawList());
    if (sceneIsNew) platform.graphics->DropUnusedPages();
}

void Runtime::AdvanceClock(float seconds) {
    // A holder that died without releasing time must not freeze the game.
    std::erase_if(timeHolders, [](const Lifeline& holder) { return !holder.IsAlive(); });
    ++clock.frame;
    clock.realDelta = seconds;
    clock.realNow += seconds;
    // A frame of 0.25 seconds adds 0.25 to the real clock but 0.1 to game time, or nothing while
    // time is held.
    clock.delta = timeHolders.empty() ? std::min(seconds, kLongestStep) : 0;
    clock.now += clock.delta;
}

void Runtime::RunFixedSteps() {
    // What is left over carries to the next frame: 0.05 seconds make two steps and leave about
    // 0.01. While time is held delta is 0, so no step runs.
    unsteppedSeconds += clock.delta;
    while (unsteppedSeconds >= kFixedStep) {
        unsteppedSeconds -= kFixedStep;
        Shared<World>().RunTicks(World::Tick::Fixed);
    }
}

// No frame may follow either of these, so what the hooks store is committed at once.
void Runtime::SetFocus(bool focused) {
    Shared<World>().DeliverFocus(focused);
    Store().Commit(true);
}

void Runtime::SetPaused(bool paused) {
    Shared<World>().DeliverPause(paused);
    Store().Commit(true);
}

void Runtime::Quit() {
    if (hasQuit) return;
    Shared<World>().DeliverQuit();
    // Set between the two deliveries: quit hooks still see IsQuitting() as false, while hooks that
    // run during the destruction see true. A later call then returns at once.
    hasQuit = true;
    Shared<World>().DestroyEverything();
    Store().Commit(true);
}

void Runtime::HoldTime(const Scope& holder) { timeHolders.push_back(holder.Life()); }

// Checks for life itself, since dead holders stay in the list until the next AdvanceClock.
bool Runtime::IsTimeHeld() const { return std::ranges::any_of(timeHolders, &Lifeline::IsAlive); }

// Removes every matching entry, so holds are not counted: one release ends them all for that
// holder.
void Runtime::ReleaseTime(const Scope& holder) { std::erase(timeHolders, holder.Life()); }

void Runtime::CountFault(std::string description) {
    ++faultCount;
    // Later faults only raise the count, which keeps the list short when a fault repeats each
    // frame.
    if (faults.size() < kFaultsRemembered) faults.push_back(std::move(description));
}

void ReportFault(std::string_view where, std::string_view what) {
    LogError("Fault in {}: {}", where, what);
    // A fault outside the life of a Runtime is logged but not counted.
    if (current != nullptr) current->CountFault(fmt::format("{}: {}", where, what));
}

const AssetFiles& Assets() { return Runtime::Current().assets; }
const FrameClock& Time() { return Runtime::Current().clock; }
RandomStream& Random() { return Runtime::Current().random; }
RandomStream& DecorRandom() { return Runtime::Current().decorRandom; }

}  // namespace orbwright::engine
