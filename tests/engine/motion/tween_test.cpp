/*
 * Runs frames by hand and checks tweens, sequences, eases and promises by the target's position
 * and by what callbacks write to Journal. Take returns the entries since the last Take, so its
 * place between the steps is part of the check. The numbers rest on Step running a sixtieth of a
 * second. Owner and target are separate objects, so a test can end one and watch the other.
 */
#include "engine/motion/tween.h"

#include "engine/core/errors.h"
#include "engine/motion/promise.h"
#include "engine/motion/rig.h"
#include "engine/motion/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

using testing::ElementsAre;

std::function<void()> Note(std::string entry) {
    return [entry = std::move(entry)] { Journal::Write(entry); };
}

// The entry comes by value: the coroutine frame keeps it across the wait, where a reference could
// dangle.
Routine NoteAfter(float seconds, std::string entry) {
    co_await Seconds(seconds);
    Journal::Write(entry);
}

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = Object::Create("Owner")->Add<Component>();
        target = Object::Create("Target");
    }

    // Linear makes positions plain proportions: Slide(10, 1) from 0 is at 5 after half a second,
    // not at 7.5 as with the default ease.
    Tween Slide(float to, float seconds) { return TweenMoveX(*owner, target, to, seconds).SetEase(Ease::Linear); }
    float X() const { return target->Position().x; }

    static constexpr float kNear = 0.01F;
    Ref<Component> owner;
    Ref<Object> target;
};

TEST_F(Tweens, CountFromTheNextFrameReadTheirStartThenAndEaseOutByDefault) {
    owner->After(0, [&] {
        // The target moves after this call, yet the tween runs from 10, not from 0. At half time
        // the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way: 10 + 75 = 85.
        TweenMoveX(*owner, target, 110, 1).OnComplete(Note("done"));
        target->SetPosition(Vec2(10, 3));
    });
    Step();
    EXPECT_EQ(X(), 10);
    Step(30);
    EXPECT_NEAR(X(), 85, kNear);
    Step(29);
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "done");
    EXPECT_EQ(target->Position(), Vec3(110, 3, 0));
}

// Both end within the first frame, in the order they were made, so the second writes X last. The
// one made in the callback waits a frame; otherwise tweens of no length that make more of
// themselves could trap a frame.
TEST_F(Tweens, OverlapAndCompleteInCreationOrderAndNeverInsideTheCall) {
    Slide(1, 0.01F).OnComplete([&] {
        Journal::Write("first");
        Slide(3, 0).OnComplete(Note("third"));
    });
    Slide(2, 0).OnComplete(Note("second")).OnKill(Note("gone"));
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "first second gone");
    EXPECT_EQ(X(), 2);
    Step();
    EXPECT_EQ(Journal::Take(), "third");
}

// At 1/30 both can fall due in frame 15, so the order must not hang on the frame count. 80 frames
// suffice for the shortest step: 80 / 144 = 0.56 seconds.
TEST_F(Tweens, ASlightlyShorterWaitComesFirstAtAnyFrameRate) {
    for (const float step : {1.0F / 144, 1.0F / 60, 1.0F / 30, 0.1F, 5.0F}) {
        Slide(1, 0.5F).OnComplete(Note("tween"));
        owner->Start(NoteAfter(0.48F, "wait"));
        for (int i = 0; i < 80; ++i) runtime->RunFrame(step);
        EXPECT_EQ(Journal::Take(), "wait tween") << step;
    }
}

TEST_F(Tweens, WhoseTargetDiesInAnotherTweensCallbackStillCallBackOnTime) {
    const auto picture = target->Add<SpriteRenderer>();
    Slide(1, 0.1F).OnComplete([&] { target->Destroy(); });
    Slide(2, 0.5F).OnComplete(Note("moved"));
    Sequence(*owner).AppendInterval(0.3F).Append(TweenFade(*owner, picture, 0, 0.2F)).AppendCallback(Note("faded"));
    Step(29);
    EXPECT_FALSE(target);
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "moved faded");
}

TEST_F(Tweens, LeaveATargetThatIsHandedOutAgainAloneUntilRestarted) {
    const Tween tween = Slide(10, 1).KeepAfterCompletion().OnComplete(Note("done"));
    RunFor(0.5F);
    target->BeginNewUse();
    target->SetPosition(Vec2(-7, 0));
    RunFor(0.5F);
    EXPECT_EQ(X(), -7);
    EXPECT_EQ(Journal::Take(), "done");

    // Restart writes to the target again and keeps the first start value: halfway from 0 to 10 is
    // 5, where a start of -7 would give 1.5.
    tween.Restart();
    RunFor(0.5F);
    EXPECT_NEAR(X(), 5, kNear);

    RunFor(1);
    KillAllTweens();
    tween.Restart();
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweens, OutliveDeactivationButEndSilentlyWithTheirOwner) {
    const auto token = std::make_shared<int>();
    const Tween tween = Slide(10, 1).OnKill(Note("killed"));
    // The callback holds a handle to its own tween. The token's count of 1 below shows that the
    // ended tween has let go of its callbacks.
    tween.OnComplete([tween, token] { Journal::Write("done"); });
    owner->Self().SetActive(false);
    RunFor(0.5F);
    owner->Self().Destroy();
    RunFor(1);
    // Destruction waits for the end of a frame, so the tween gets 30 + 1 frames: 10 * 31 / 60.
    EXPECT_NEAR(X(), 31.0F / 6, kNear);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_EQ(token.use_count(), 1);

    for (const Tween& ended : {tween, Tween()}) {
        ended.SetDelay(1).Append(Tween()).OnKill(Note("killed")).Restart();
        ended.Kill();
        EXPECT_FALSE(ended.IsRunning());
    }
    Step();
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(Tweens, KillingByTargetOrAllSparesEverythingElse) {
    WriteAsset("templates/R.xml", R"(<Rig name="R"><Clip name="wave" length="0.4"/></Rig>)");
    Instantiate("R")->Get<Rig>()->PlayOnce("wave", {*owner, Note("rig")});
    owner->Start(NoteAfter(0.2F, "routine"));
    owner->After(0.3F, Note("call"));
    Slide(1, 0.1F).OnComplete(Note("never")).OnKill(Note("move"));
    TweenColor(*owner, target->Add<SpriteRenderer>(), kBlack, 0.1F).OnKill(Note("color"));
    Sequence(*owner).Append(Slide(2, 0.1F).OnKill(Note("part"))).AppendCallback(Note("never")).OnKill(Note("sequence"));

    // Takes the renderer's color tween along with the object's move, but not the slide inside the
    // sequence, which ends with its sequence below.
    KillTweensOf(*target);
    EXPECT_EQ(Journal::Take(), "move color");
    KillAllTweens();
    EXPECT_EQ(Journal::Take(), "part sequence");
    RunFor(1);
    EXPECT_EQ(Journal::Take(), "routine call rig");
    EXPECT_EQ(X(), 0);
}

// Slide out until 0.04, turn, pause until 0.05, slide back until 0.15. Though one frame covers
// 0.1, the callback at 0.02 must see X halfway out, at 5; the frame then ends halfway back, at 5
// again.
TEST_F(Tweens, ASequenceKeepsItsOrderWithinOneLongFrame) {
    Sequence(*owner)
        .Append(Slide(10, 0.04F).OnComplete(Note("out")))
        .Join(TweenScale(*owner, target, 2, 0.02F))
        .AppendCallback(Note("turn"))
        .AppendInterval(0.01F)
        .Append(Slide(0, 0.1F))
        .InsertCallback(0.02F, [&] { Journal::Write(std::to_string(std::lround(X()))); })
        .OnComplete(Note("done"));
    runtime->RunFrame(0.1F);
    EXPECT_EQ(Journal::Take(), "5 out turn");
    EXPECT_NEAR(X(), 5, kNear);
    EXPECT_EQ(target->Scale(), Vec2(2));
    runtime->RunFrame(0.1F);
    EXPECT_EQ(Journal::Take(), "done");
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ACallbackThatKillsOrRestartsASequenceEndsThatRun) {
    for (const auto action : {&Tween::Kill, &Tween::Restart}) {
        // Made first and empty, because the callback nested in inner needs its handle. After the
        // kill or restart the rest of both sequences is skipped, and a restarted run waits for a
        // later frame, or "begun" would show twice.
        const Tween outer = Sequence(*owner);
        const Tween inner = Sequence(*owner).AppendCallback([=] { (outer.*action)(); }).AppendCallback(Note("inner"));
        outer.AppendCallback(Note("begun")).Append(inner).AppendCallback(Note("outer")).OnComplete(Note("done"));
        Step();
        EXPECT_EQ(Journal::Take(), "begun");
        EXPECT_EQ(outer.IsRunning(), action == &Tween::Restart);
    }
}

TEST_F(Tweens, LoopAfterOneDelayAndMissNoRound) {
    // The delay comes once: out from 0.5 to 1 second, back until 1.5.
    Slide(10, 0.5F).SetDelay(0.5F).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    for (const float expected : {0.0F, 0.0F, 5.0F, 10.0F, 5.0F, 0.0F}) {
        RunFor(0.25F);
        EXPECT_NEAR(X(), expected, kNear);
    }
    EXPECT_EQ(Journal::Take(), "done");

    // Rounds end at 0.03, 0.06 and 0.09, so one frame of 0.1 owes three ticks.
    Sequence(*owner).AppendInterval(0.03F).AppendCallback(Note("tick")).SetLoops(Tween::kForever);
    runtime->RunFrame(0.1F);
    EXPECT_EQ(Journal::Take(), "tick tick tick");
}

// The setter faults once in three frames, since its tween ends with the fault; the sequence goes
// on to its next callback.
TEST_F(Tweens, AFaultNamesTheOwnerAndTheOthersGoOn) {
    TweenValue(*owner, 0, 1, 1, [](float) { throw Fault("setter"); });
    Sequence(*owner).AppendCallback([] { throw Fault("callback"); }).AppendCallback(Note("next"));
    Step(3);
    EXPECT_THAT(TakeFaults(),
                ElementsAre("a tween of Owner (Component): setter", "a tween of Owner (Component): callback"));
    EXPECT_EQ(Journal::Take(), "next");
}

TEST_F(Tweens, FollowJumpsPathsAndCurves) {
    struct Case {
        std::function<Tween()> start;
        Vec3 halfway;
        Vec3 end;
    };
    const auto path = [&](std::vector<Vec3> points, PathType type) {
        return [=, this] { return TweenPath(*owner, target, points, 1, type).SetEase(Ease::Linear); };
    };
    // The straight path is 1 + 0 + 5 long, so half time is 3 along it: past the doubled point and
    // 2 up. The curve's 1.5 carries a slide to 2 as far as 3. In the last case y eases out, 0.75
    // of 4, while x is linear.
    const std::vector<Case> cases{
        {[&] { return TweenJump(*owner, target, {4, 0, 0}, 3, 1, 1); }, {2, 3, 0}, {4, 0, 0}},
        {path({{1, 0, 0}, {1, 0, 0}, {1, 5, 0}}, PathType::Straight), {1, 2, 0}, {1, 5, 0}},
        {path({{2, 2, 0}, {4, 0, 0}}, PathType::CatmullRom), {2, 2, 0}, {4, 0, 0}},
        {path({}, PathType::CatmullRom), {0, 0, 0}, {0, 0, 0}},
        {[&] { return Slide(2, 1).SetEase(Curve{{{0, 0}, {0.5F, 1.5F}, {1, 1}}}); }, {3, 0, 0}, {2, 0, 0}},
        {[&] { return Sequence(*owner).Append(Slide(2, 1)).Join(TweenLocalMoveY(*owner, target, 4, 1)); },
         {1, 3, 0},
         {2, 4, 0}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(&one - cases.data());
        target->SetPosition(Vec3(0));
        one.start();
        RunFor(0.5F);
        EXPECT_LT(glm::distance(target->Position(), one.halfway), kNear);
        RunFor(0.5F);
        EXPECT_EQ(target->Position(), one.end);
    }
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    constexpr int kSamples = 2000;
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        float last = 0;
        for (int i = 0; i <= kSamples; ++i) {
            const float value = Eased(ease, static_cast<float>(i) / kSamples);
            // exchange returns the previous sample and stores this one; last starts at 0, so the
            // first sample must lie near 0 too.
            ASSERT_NEAR(value, std::exchange(last, value), 0.04F) << EnumName(ease) << " at " << i;
        }
        EXPECT_EQ(last, 1);
    }
}

using Promises = Tweens;

TEST_F(Promises, RunTheirFollowersOnceInsideTheCallThatResolves) {
    const Promise first;
    Promise second;
    Scope leaver;
    // Once leaver ends its waits, its follower is dropped and the one chained behind it is not
    // reached, although that one's owner lives.
    first.Then(leaver, Note("never")).Then(*owner, Note("never"));
    first.Then(*owner, Note("a")).ThenWait(*owner, [&second] { return second; }).Then(*owner, Note("b"));
    leaver.EndWaits();
    first.Resolve();
    first.Resolve();
    EXPECT_EQ(Journal::Take(), "a");
    second.Resolve();
    second.Then(*owner, Note("late"));
    EXPECT_EQ(Journal::Take(), "b late");
}

TEST_F(Promises, InASequenceEachStepStartsWhenTheLastHasEnded) {
    const auto leg = [&] {
        Journal::Write("leg");
        const Promise arrived;
        // X is read when the leg starts, so the second runs from 1 to 2. 0.1 seconds are 6 frames,
        // and the resolved step between the legs costs none.
        Slide(X() + 1, 0.1F).OnComplete([arrived] { arrived.Resolve(); });
        return arrived;
    };
    Promise::InSequence(*owner, {leg, Promise::Resolved, leg}).Then(*owner, Note("landed"));
    EXPECT_EQ(Journal::Take(), "leg");
    Step(6);
    EXPECT_EQ(Journal::Take(), "leg");
    Step(6);
    EXPECT_EQ(Journal::Take(), "landed");
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(Promise::InSequence(*owner, {}).IsResolved());
}

}  // namespace
}  // namespace orbwright
