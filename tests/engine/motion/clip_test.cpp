/*
 * Plays small clips on a figure built from assets that the tests write themselves, and compares
 * the head's pose, the state and the journal with values worked out by hand. Make writes the clips
 * and the template and then instantiates the figure, so HeadIsAt and Note work only after it. Clip
 * events reach the test through the handlers of Cues, which write to the journal or run what the
 * test has put there.
 */
#include "engine/core/errors.h"
#include "engine/motion/animator.h"
#include "engine/motion/rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

class Cues : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Handler("Note", [](const std::string& entry) { Journal::Write(entry); });
        fields.Handler("Act", [this] { act(); });
    }

    // Read at the time of the call, so a test can swap it between plays; an empty one would throw.
    std::function<void()> act;
};

class Clips : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { registry.Add<Cues>(); }

    // A figure whose head rests at (10, 20), with a scale of 2.
    void Make(const std::string& component) {
        // Positions in clips are offsets from rest: sway at t seconds puts the head at x = 10 +
        // 100t, and nod takes y from 20 to 10 in half a second. The clip still moves nothing and
        // only takes time.
        WriteAsset("clips/Head.xml", R"(<Clips>
          <Clip name="sway" loop="true"><Track target="Head" x="0:0 1:100" ease="linear"/></Clip>
          <Clip name="nod"><Track target="Head" y="0:0 0.5:-10" ease="linear"/></Clip>
          <Clip name="still" length="0.5"/>
        </Clips>)");
        WriteAsset("templates/Figure.xml", R"(<Object name="Figure"><Cues/>)" + component + R"(
          <Object name="Body"><SpriteRenderer name="Head" at="10,20" scale="2" sprite="icon-play"/></Object>
        </Object>)");
        figure = Instantiate("Figure");
        head = figure->Find("Body/Head");
        animator = figure->Get<Animator>();
        rig = figure->Get<Rig>();
    }

    testing::AssertionResult HeadIsAt(float x, float y) const {
        const Vec2 at = head->AnchoredPosition();
        return testing::AssertionResult(glm::distance(at, Vec2(x, y)) < 0.01F) << "it is at " << at.x << "," << at.y;
    }

    Callback<> Note(std::string entry) const {
        return {*rig, [entry = std::move(entry)] { Journal::Write(entry); }};
    }

    Ref<Object> figure;
    Ref<Object> head;
    Ref<Animator> animator;
    Ref<Rig> rig;
};

TEST_F(Clips, MovePartsFromTheirRestPoseAndLeaveWhatTheyDoNotKeyAtRest) {
    Make(R"(<Animator clips="Head" initial="all"><Clip name="all">
        <Track target="Head" x="0:2 1:6" scale="0:1 1:2" rotation="0:0 1:40:in-quad" width="0:0 1:8" alpha="0:1 1:0"
               color="0:#000000 1:#FFFFFF" fill="0:0 1:1" sprite="0:icon-plus 0.4:icon-tick" ease="linear"/>
        <Track target="Body" active="0:1 0.4:0 0.6:1"/>
      </Clip></Animator>)");
    const auto picture = head->Get<Picture>();
    EXPECT_TRUE(HeadIsAt(12, 20));
    RunFor(0.5F);
    EXPECT_TRUE(HeadIsAt(14, 20));
    // Halfway, the scale key multiplies the rest scale: 2 * 1.5 = 3. The rotation eases to 40 *
    // 0.5 * 0.5 = 10, and the others stand at the middle of their keys.
    EXPECT_THAT(
        (std::array{head->Scale().y, head->Rotation(), head->Size().x, head->Alpha(), picture->color.g, picture->fill}),
        testing::Pointwise(testing::FloatNear(0.01F), std::array{3.0F, 10.0F, 4.0F, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(picture->sprite->name, "icon-tick");
    // Its parent Body is off between 0.4 and 0.6.
    EXPECT_FALSE(head->IsActive());

    // Starts nod at its end. What nod does not key goes back to rest at once, without a frame in
    // between.
    animator->Play("nod", 1);
    EXPECT_TRUE(HeadIsAt(10, 10));
    EXPECT_EQ(head->Scale(), Vec2(2));
    EXPECT_EQ(picture->sprite->name, "icon-play");
    EXPECT_TRUE(head->IsActive());
}

TEST_F(Clips, AFinishedClipLetsGoAndWhatCodeThenSetsIsTheNewRest) {
    Make(R"(<Animator clips="Head" initial="nod"/>)");
    RunFor(0.5F);
    EXPECT_FALSE(animator->IsPlaying());
    animator->Play("nod");
    RunFor(0.5F);
    EXPECT_TRUE(HeadIsAt(10, 10));

    // Nod has let go by now, so this position becomes the rest from which the next nod starts: 500
    // - 10 = 490.
    head->SetAnchoredPosition({10, 500});
    Step();
    animator->Play("nod");
    RunFor(0.5F);
    EXPECT_TRUE(HeadIsAt(10, 490));
}

TEST_F(Clips, EventsRunOnceARoundInOrderHoweverLongTheFrame) {
    Make(R"(<Animator initial="beat"><Clip name="beat" loop="true" length="0.04">
        <Event at="0.03" call="Note" argument="b"/><Event at="0" call="Note" argument="a"/>
      </Clip></Animator>)");
    // One frame of 0.1 s covers two and a half rounds: a at 0, 0.04 and 0.08, b at 0.03 and 0.07.
    // Time decides the order, not the place in the file.
    runtime->RunFrame(0.1F);
    EXPECT_EQ(Journal::Take(), "a b a b a");
    animator->Play("beat", 0.5F);
    runtime->RunFrame(0.015F);
    EXPECT_EQ(Journal::Take(), "b");
}

TEST_F(Clips, AnEventMayChangeTheStateHideTheObjectOrFail) {
    Make(R"(<Animator clips="Head"><Clip name="cue" next="sway">
        <Event at="0.1" call="Act"/><Event at="0.1" call="Note" argument="after"/>
      </Clip></Animator>)");
    // Act and Note share the time 0.1. Changing the state or hiding the figure drops the Note that
    // follows; a fault drops nothing, and cue goes on into sway.
    const std::vector<std::tuple<std::function<void()>, std::string, std::string>> cases{
        {[&] { animator->Play("nod"); }, "nod", ""},
        {[&] { figure->SetActive(false); }, "", ""},
        {[] { throw Fault("broken"); }, "sway", "after"},
    };
    for (const auto& [act, state, journal] : cases) {
        figure->SetActive(true);
        figure->Get<Cues>()->act = act;
        animator->Play("cue");
        RunFor(0.2F);
        EXPECT_EQ(animator->CurrentState(), state);
        EXPECT_EQ(Journal::Take(), journal);
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("Figure (Act): broken"));
}

TEST_F(Clips, AnAnimatorFollowsItsBoolsTriggersSpeedAndCrossFades) {
    Make(R"(<Animator clips="Head" initial="still">
        <State name="sway" when="moving"/><State name="still" unless="moving"/><State name="Pressed" clip="nod"/>
      </Animator>)");
    animator->speed = 2;
    animator->SetBool("moving", true);
    RunFor(0.1F);
    // Setting the same value again must not start sway over: 0.2 s at speed 2 is 0.4, so x = 10 +
    // 40.
    animator->SetBool("moving", true);
    RunFor(0.1F);
    EXPECT_TRUE(HeadIsAt(50, 20));

    animator->speed = 1;
    // Half faded after 0.1 s: sway's offset of 40, held where it was, counts half, and so does
    // nod's -2, which gives 10 + 20 and 20 - 1.
    animator->CrossFade("Pressed", 0.2F);
    RunFor(0.1F);
    EXPECT_TRUE(HeadIsAt(30, 19));
    animator->SetBool("moving", false);
    EXPECT_EQ(animator->CurrentState(), "still");
    // A bool set while the figure is off still decides the state when it comes back, ahead of the
    // initial one.
    figure->SetActive(false);
    animator->SetBool("moving", true);
    figure->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "sway");
    EXPECT_EQ(animator->Length("Pressed"), 0.5F);
    EXPECT_THROW(animator->SetTrigger("Presed"), Fault);
    EXPECT_THROW(animator->SetBool("movin", true), Fault);
}

TEST_F(Clips, TheSecondLayerPlaysOverTheFirstFromTheSameRest) {
    Make(R"(<Animator clips="Head" initial="sway">
        <State name="hit" layer="1"/><Clip name="hit"><Track target="Head" x="0:-5 0.1:-5"/></Clip>
      </Animator>)");
    RunFor(0.3F);
    animator->Play("hit");
    // Layer 1 replaces sway's x rather than adding to it: 10 - 5 = 5.
    Step();
    EXPECT_TRUE(HeadIsAt(5, 20));
    // Twelve steps make 0.2 s, so hit is over and sway, which ran on beneath, is at 0.5 s.
    Step(11);
    EXPECT_TRUE(HeadIsAt(60, 20));
}

TEST_F(Clips, DisablingHoldsThePoseDeactivatingClearsItAndBothStartOver) {
    Make(R"(<Animator clips="Head" initial="sway"><Clip name="vanish"><Track active="0:1 0.1:0"/></Clip></Animator>)");
    RunFor(0.5F);
    animator->SetEnabled(false);
    RunFor(0.2F);
    EXPECT_TRUE(HeadIsAt(60, 20));
    EXPECT_FALSE(animator->IsPlaying());
    // Sway starts over: 0.1 s gives 20, where going on from 0.5 s would give 70.
    animator->SetEnabled(true);
    RunFor(0.1F);
    EXPECT_TRUE(HeadIsAt(20, 20));

    figure->SetActive(false);
    EXPECT_TRUE(HeadIsAt(10, 20));
    figure->SetActive(true);
    // The track names no target and so turns off the figure itself. Turned on again, the figure
    // starts with sway, not with vanish.
    animator->Play("vanish");
    RunFor(0.2F);
    EXPECT_FALSE(figure->IsActive());
    figure->SetActive(true);
    RunFor(0.2F);
    EXPECT_TRUE(figure->IsActive());
    EXPECT_TRUE(HeadIsAt(30, 20));
}

TEST_F(Clips, ARigBlendsQueuesAndReportsOnlyWhatPlayedToItsEnd) {
    Make(R"(<Rig clips="Head" initial="sway"/>)");
    RunFor(0.5F);
    rig->PlayOnce("still", Note("replaced"));
    rig->QueueOnce("still", Note("dropped"));
    // Takes the place of the running clip and of the queue behind it, so neither of their notes is
    // written.
    rig->PlayOnce("nod", Note("nodded"));
    rig->QueueLoop("sway");
    EXPECT_TRUE(HeadIsAt(60, 20));
    RunFor(0.5F);
    EXPECT_EQ(Journal::Take(), "nodded");
    EXPECT_TRUE(HeadIsAt(10, 10));

    RunFor(1.5F);
    EXPECT_TRUE(HeadIsAt(60, 20));
    // Waits for the end of sway's round, half a second away, and then lasts 0.5 s: not yet begun
    // at 0.45, over at 1.
    rig->QueueOnce("still", Note("stilled"));
    RunFor(0.45F);
    EXPECT_EQ(rig->CurrentClip(), "sway");
    RunFor(0.55F);
    EXPECT_EQ(Journal::Take(), "stilled");
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_TRUE(HeadIsAt(10, 20));
}

TEST_F(Clips, MistakesNameTheirFileAndLine) {
    const auto inClip = [](const std::string& line) { return "<Clips><Clip name='a'>\n" + line + "</Clip></Clips>"; };
    const std::vector<std::pair<std::string, std::string>> cases{
        {inClip("<Track x='0:0 1'/>"), "time:value"},
        {inClip("<Track x='1:0 0.5:1'/>"), "order of time"},
        {inClip("<Track x='0:nan'/>"), "number"},
        {inClip("<Track x='0:0:wobbly'/>"), "wobbly"},
        {inClip("<Track rotate='0:0'/>"), "rotate"},
        {inClip("<Track active='0:0.5'/>"), "0 or 1"},
        {inClip("<Track target='Head' sprite='0:nothing'/>"), "sprite"},
        {inClip("<Track target='Tail' x='0:0'/>"), "Tail"},
        {inClip("<Track target='Body' fill='0:0'/>"), "no picture"},
        {inClip("<Event at='0' call='Nobody'/>"), "Nobody"},
        {inClip("<Event at='-1' call='Act'/>"), "before the start"},
        {inClip("<Track x='0:0'>"), ""},
        {"<Clips>\n<Clip name='a' loop='true'/></Clips>", "needs a length"},
        {"<Clips>\n<Clip name='a' next='b'/></Clips>", "play next"},
        {"\n<Clip name='a'/>", "<Clips>"},
    };
    for (const auto& [file, message] : cases) {
        Restart();
        WriteAsset("clips/Bad.xml", file);
        // Names such as Tail and Nobody can be checked only against the figure, yet the message
        // must point to the clip file.
        EXPECT_THAT([&] { Make("<Rig clips='Bad'/>"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("clips/Bad.xml:2: "), testing::HasSubstr(message))))
            << file;
    }
    for (const std::string component :
         {"<Rig clips='Gone'/>", "<Rig initial='a'/>", "<Animator><State name='a'/></Animator>"}) {
        Restart();
        EXPECT_THAT([&] { Make(component); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("templates/Figure.xml:1: ")));
    }
}

}  // namespace
}  // namespace orbwright
