/*
 * Checks when routines run, wait, stop and fail, by the order of words in the Journal. Script and
 * Await write around a wait, so a missing word shows where a routine stopped. Tests start them on
 * a component or a Scope, move time on with Step or RunFor, and take the Journal, which empties it
 * for the next check.
 */
#include "engine/motion/routine.h"

#include "engine/core/errors.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

// Writes "before", does `action`, writes "during", waits, and writes "after".
Routine Script(float seconds, std::function<void()> action = [] {}) {
    Journal::Write("before");
    action();
    Journal::Write("during");
    co_await Seconds(seconds);
    Journal::Write("after");
}

Routine Await(auto what) {
    co_await std::move(what);
    Journal::Write("resumed");
}

class Routines : public EngineTest {
protected:
    static Ref<Component> MakeOwner() { return Object::Create("Owner")->Add<Component>(); }
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndCountFromTheNextFrame) {
    const auto owner = MakeOwner();
    // The routine starts within the first step, and its 0.5 seconds then take 30 more: 29 leave it
    // waiting and the next one ends it. Counting the starting frame too would end it a step early.
    owner->After(0, [&] { owner->Start(Script(0.5F)); });
    Step();
    EXPECT_EQ(Journal::Take(), "before during");
    Step(29);
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "after");
}

TEST_F(Routines, OneThatEndsItselfOrItsOwnerGoesOnToItsNextWait) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.StopRoutines(); },
        [](Component& owner) { owner.Self().SetActive(false); },
        [](Component& owner) { owner.Self().Destroy(); },
    };
    for (const auto& ending : endings) {
        const auto owner = MakeOwner();
        // The action runs inside Start, before there is a handle, so the owner stops a routine
        // that is just running. It still writes "during", and its next wait is its last.
        const RoutineHandle handle = owner->Start(Script(0.1F, [&] { ending(*owner); }));
        RunFor(1);
        EXPECT_EQ(Journal::Take(), "before during");
        EXPECT_FALSE(handle.IsRunning());
    }
    auto scope = std::make_unique<Scope>();
    scope->Start(Script(0.1F, [&] { scope.reset(); }));
    RunFor(1);
    EXPECT_EQ(Journal::Take(), "before during");
}

TEST_F(Routines, DeactivationStopsThemButNotDelayedCalls) {
    const auto owner = MakeOwner();
    owner->Start(Await(Seconds(0.1F)));
    owner->After(0.1F, [] { Journal::Write("delayed"); });
    owner->Self().SetActive(false);
    // On an inactive owner this does not even write "before", and switching the owner on again
    // revives neither routine.
    owner->Start(Script(0));
    owner->Self().SetActive(true);
    RunFor(1);
    EXPECT_EQ(Journal::Take(), "delayed");
}

TEST_F(Routines, WaitForConditionsAndForEachOther) {
    const auto owner = MakeOwner();
    bool ready = false;
    owner->Start(Await(Until([&] { return ready; })));
    Step(5);
    EXPECT_EQ(Journal::Take(), "");
    ready = true;
    Step();
    EXPECT_EQ(Journal::Take(), "resumed");

    owner->Start(Await(Script(0)));
    Step();
    EXPECT_EQ(Journal::Take(), "before during after resumed");

    const auto other = MakeOwner();
    // The awaited routine is cut off with its owner, so "after" is missing, yet the one that waits
    // for it goes on.
    owner->Start(Await(other->Start(Script(10))));
    other->Self().Destroy();
    Step(2);
    EXPECT_EQ(Journal::Take(), "before during resumed");
}

TEST_F(Routines, AFailureEndsTheWholeRoutineAndIsCountedOnce) {
    // The fault passes from Script through Await, so "resumed" is not written either.
    MakeOwner()->Start(Await(Script(0, [] { throw Fault("broken"); })));
    Step(2);
    EXPECT_EQ(Journal::Take(), "before");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("Owner (Component): broken"));
}

}  // namespace
}  // namespace orbwright
