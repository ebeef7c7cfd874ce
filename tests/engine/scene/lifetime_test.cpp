/*
 * Pins down when hooks, routines, waits and destruction run, by comparing the exact text that
 * components write to Journal. Probe writes its name and the hook, and its on map lets a test act
 * from inside a hook. A typical test makes its objects, empties the Journal, runs frames and reads
 * it again. The last two go through Quit and Restart and look at what the Store and the random
 * stream kept.
 */
#include "engine/core/device/store.h"
#include "engine/core/errors.h"
#include "engine/motion/routine.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

using testing::HasSubstr;

class Ticker : public Component {
    Routine Loop() {
        while (true) {
            co_await NextFrame();
            Journal::Write("routine");
            co_await EndOfFrame();
            Journal::Write("end");
        }
    }
    void OnEnable() override {
        SetAnimating(true);
        Start(Loop());
    }
    void OnStart() override { Journal::Write("start"); }
    void OnFixedUpdate() override { Journal::Write("fixed"); }
    void OnUpdate() override { Journal::Write("update"); }
    void OnAnimate() override { Journal::Write("animate"); }
    void OnLateUpdate() override { Journal::Write("late"); }
    void OnDestroy() override { Journal::Write("destroy"); }
};

class Lifetime : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { registry.Add<Probe>(); }

    static Ref<Probe> MakeProbe(std::string name, const Ref<Object>& parent = {}) {
        auto probe = Object::Create(std::move(name), parent)->Add<Probe>();
        // Drops what creation wrote, and any earlier entry with it, so a test must read the
        // Journal before it makes another probe.
        Journal::Take();
        return probe;
    }
};

TEST_F(Lifetime, AFrameRunsItsStagesInOrder) {
    const auto object = Object::Create("Ticker");
    object->Add<Ticker>();
    runtime->RunFrame(0.02F);
    EXPECT_EQ(Journal::Take(), "start update routine animate late end");
    // Destroyed before the frame, the object still goes through its stages in full; destroy comes
    // after the end-of-frame part of the routine.
    object->Destroy();
    runtime->RunFrame(0.02F);
    EXPECT_EQ(Journal::Take(), "fixed update routine animate late end destroy");
}

TEST_F(Lifetime, GameTimeIsCappedAndCanBeHeld) {
    runtime->RunFrame(3);
    EXPECT_FLOAT_EQ(Time().delta, 0.1F);
    {
        // The hold lasts as long as card, which ends with this block. Real time is neither capped
        // nor held: 3 + 1 = 4.
        const Scope card;
        runtime->HoldTime(card);
        runtime->RunFrame(1);
        EXPECT_EQ(Time().delta, 0);
        EXPECT_DOUBLE_EQ(Time().realNow, 4);
    }
    Step();
    EXPECT_GT(Time().delta, 0);
}

TEST_F(Lifetime, HooksRunInsideTheCallThatActivatesAndStartRunsOnce) {
    WriteAsset("templates/T.xml", R"(<Probe name="A" active="false"><Probe name="B"/></Probe>)");
    // Neither instantiating nor cloning an inactive object runs a hook here, not even create,
    // which waits for the first activation.
    const auto object = Instantiate("T")->Clone();
    EXPECT_EQ(Journal::Take(), "");
    object->SetActive(true);
    object->SetActive(true);
    EXPECT_EQ(Journal::Take(), "A.create B.create A.enable B.enable");
    Step();
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), "A.start B.start A.disable B.disable A.enable B.enable");
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndKeepsRefsValidForItsHooks) {
    const auto parent = MakeProbe("A");
    const auto child = MakeProbe("B", parent->Self());
    Step();
    Journal::Take();
    // B's destroy hook runs after A's, and both Refs must still lead to their objects; they are
    // empty once the frame is over.
    child->on["destroy"] = [&] { EXPECT_TRUE(parent && child); };
    child->Self().Destroy();
    // The child was destroyed first, yet the hooks go from parent to child, and the second call on
    // the parent adds none.
    parent->Self().Destroy();
    parent->Self().Destroy();
    EXPECT_TRUE(parent);
    Step();
    EXPECT_EQ(Journal::Take(), "A.disable B.disable A.destroy B.destroy");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(parent->Self(), Fault);
}

TEST_F(Lifetime, ASceneChangeEndsTheOldSceneBeforeTheNewOneWakes) {
    WriteAsset("scenes/S.xml", R"(<Scene><Probe name="C"/><Probe name="D"/></Scene>)");
    MakeProbe("Old");
    const auto kept = MakeProbe("Kept");
    kept->Self().KeepAcrossScenes();
    Step();
    Journal::Take();
    // The listener hangs on kept, which outlives the change; Old is destroyed before "loaded" is
    // sent.
    Scenes().onLoaded.Connect(*kept, [](const std::string& name) { Journal::Write("loaded:" + name); });
    const auto load = Scenes().LoadInSteps("S");
    Step();
    EXPECT_GT(load->progress, 0);
    EXPECT_FALSE(load->done || FindObject("C"));
    Step(3);
    EXPECT_TRUE(load->done && kept && FindObject("D"));
    EXPECT_EQ(Journal::Take(), "Old.disable Old.destroy C.create D.create C.enable D.enable loaded:S C.start D.start");
    EXPECT_THROW(Scenes().Load("Nowhere"), DataError);
}

TEST_F(Lifetime, WhatAHookMovesUnderAKeptObjectSurvives) {
    WriteAsset("scenes/S.xml", "<Scene/>");
    const auto keeper = Object::Create("Keeper");
    keeper->KeepAcrossScenes();
    const auto screen = MakeProbe("Screen");
    const auto early = MakeProbe("Early", screen->Self());
    const auto late = MakeProbe("Late", screen->Self());
    const auto self = MakeProbe("Self");
    // Three moves at different moments: a child during its parent's disable, another as late as
    // its parent's destroy, and an object during its own disable. What counts is where the object
    // hangs after the hook, not where it hung when the change began.
    screen->on["disable"] = [&] { early->Self().SetParent(keeper); };
    screen->on["destroy"] = [&] { late->Self().SetParent(keeper); };
    self->on["disable"] = [&] { self->Self().SetParent(keeper); };
    Scenes().Load("S");
    Step();
    EXPECT_FALSE(screen);
    for (const auto& survivor : {early, late, self}) EXPECT_TRUE(survivor && survivor->IsLive());
    // self lives on after this function, but its hook refers to locals, so the hook has to go
    // before they do.
    self->on.clear();
}

TEST_F(Lifetime, WaitsInAKeptPoolEndWithTheSceneButOtherKeptWaitsGoOn) {
    WriteAsset("scenes/S.xml", "<Scene/>");
    const auto pool = MakeProbe("Pool");
    pool->Self().KeepAcrossScenes();
    // Waits of objects below the pool end with the scene, the timed one as well as the Callback;
    // the pool's own wait goes on.
    pool->Self().EndWaitsBelowWithScene();
    const auto pooled = MakeProbe("Pooled", pool->Self());
    Step();
    Journal::Take();
    pool->After(1, [] { Journal::Write("pool"); });
    pooled->After(1, [] { Journal::Write("pooled"); });
    const Callback<> answer(*pooled, [] { Journal::Write("answer"); });
    Scenes().Load("S");
    RunFor(2);
    answer();
    EXPECT_EQ(Journal::Take(), "pool");
}

TEST_F(Lifetime, AUseRefEmptiesOnlyWhenItsObjectIsHandedOutAgain) {
    const auto probe = MakeProbe("A");
    const UseRef<Probe> held = probe;
    probe->Self().SetActive(false);
    EXPECT_TRUE(held);
    // Switching off did not count as a new use, but this does. The plain Ref follows the object
    // from one use to the next.
    probe->Self().BeginNewUse();
    EXPECT_FALSE(held);
    EXPECT_TRUE(probe);
}

TEST_F(Lifetime, AFaultIsCountedWithItsPathAndTheFrameGoesOn) {
    const auto faulty = MakeProbe("Faulty", Object::Create("Top"));
    MakeProbe("Next");
    // other is empty, so following it throws inside the hook; Next must still get its start in the
    // same frame.
    faulty->on["start"] = [&] { faulty->other->number = 1; };
    Step();
    EXPECT_EQ(Journal::Take(), "Faulty.start Next.start");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("Top/Faulty (Probe): followed an empty Ref")));
}

TEST_F(Lifetime, ADispatchToleratesChangesToItsListeners) {
    Signal<int> signal;
    const Scope first;
    const Scope removed;
    const Scope last;
    auto dying = std::make_unique<Scope>();
    // A listener removed during the dispatch, by Disconnect or by the end of its scope, is no
    // longer called, and one added waits for the next Emit. So the first Emit writes "last" and
    // the second "last added".
    signal.Connect(first, [&](int) {
        signal.Disconnect(first);
        signal.Disconnect(removed);
        dying.reset();
        signal.Connect(first, [](int) { Journal::Write("added"); });
    });
    signal.Connect(removed, [](int) { Journal::Write("removed"); });
    signal.Connect(*dying, [](int) { Journal::Write("dead"); });
    signal.Connect(last, [](int) { Journal::Write("last"); });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(Journal::Take(), "last last added");
}

TEST_F(Lifetime, QuitComesWhileTheSceneIsWholeAndItsWritesAreStored) {
    const auto probe = MakeProbe("A");
    // Written while the scene is still whole. No frame runs before Restart, so Quit itself must
    // store the value.
    probe->on["quit"] = [] { Store().SetInt("saved", 1); };
    runtime->Quit();
    EXPECT_EQ(Journal::Take(), "A.quit A.disable A.destroy");
    Restart();
    EXPECT_EQ(Store().GetInt("saved", 0), 1);
}

TEST_F(Lifetime, ARestartLeavesNothingBehindAndRepeatsTheRun) {
    // The hook and the pending wait both hold the token; a count of 1 after Restart shows that
    // both were let go.
    const auto token = std::make_shared<int>();
    const auto probe = MakeProbe("A");
    probe->Self().KeepAcrossScenes();
    probe->on["disable"] = [token] { ADD_FAILURE() << "a kill runs no hook"; };
    probe->After(5, [token] {});
    Journal::Write("old");
    const auto firstDraw = Random().Bits();
    Store().SetInt("committed", 1);
    Step();
    // No frame follows this write, so it is lost, unlike the one before Step.
    Store().SetInt("lost", 1);

    Restart();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_EQ(Time().frame, 0);
    // A draw from this stream must not shift the other, which begins again with the same first
    // number.
    DecorRandom().Bits();
    EXPECT_EQ(Random().Bits(), firstDraw);
    EXPECT_TRUE(Store().HasKey("committed"));
    EXPECT_FALSE(Store().HasKey("lost"));
}

}  // namespace
}  // namespace orbwright
