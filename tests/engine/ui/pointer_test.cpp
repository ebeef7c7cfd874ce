/*
 * Checks which control a finger reaches and what becomes of its press. ShowControls builds a
 * canvas and connects the controls on it to the Journal, so a test reads the names of those that
 * were clicked, and an empty Journal means no click. Events go through Stage, either one per frame
 * or several queued at once. Watch shows them as a game's update would see them.
 */
#include "engine/core/errors.h"
#include "engine/scene/probe.h"
#include "engine/stage.h"
#include "engine/ui/collider.h"
#include "engine/ui/control.h"

namespace orbwright {
namespace {

using Kind = InputEvent::Kind;

// Takes the pointer on the right of its rectangle only.
class RightHalf : public Graphic {
public:
    void Draw(Painter& /*painter*/) override {}
    // Decided in local space, so a turn by 180 degrees moves the half that takes the pointer to
    // the left.
    bool Covers(Vec2 world) const override { return Graphic::Covers(world) && Self().WorldToLocal(world).x > 0; }
};

class Pointer : public Stage {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { registry.Add<RightHalf>(); }

    // Every control writes its name at a click.
    void ShowControls(const std::string& objects) {
        Show(objects);
        // Connects the controls that exist now, so a new layout needs a new call.
        for (const Ref<Control>& control : FindComponents<Control>())
            control->onClick.Connect(*control, [control] { Journal::Write(control->Self().Name()); });
    }

    static std::string MakeButton(const std::string& name, const std::string& attributes = "") {
        return "<Button name='" + name + "' size='400' " + attributes + "><HitArea/></Button>";
    }

    // What a game's update sees of the finger, frame by frame.
    std::string Watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            // One letter stands for a frame: a press hides a release, and a release hides a hold.
            seen += Input().WasPressed() ? 'P' : Input().WasReleased() ? 'R' : Input().IsHeld() ? 'h' : '.';
        }
        return seen;
    }
};

TEST_F(Pointer, PressesAndReleasesWithinOneFrameAreEachSeenOnceWhereTheyFell) {
    ShowControls(MakeButton("Left", "at='-300,0'") + MakeButton("Right", "at='300,0'"));
    // A release without a press, which must leave no trace in the frames or in the Journal.
    Queue(Kind::Release, {-300, 0});
    for (const Vec2 point : {Vec2(-300, 0), Vec2(300, 0)}) {
        Queue(Kind::Press, point);
        Queue(Kind::Release, point);
        // Leaves both buttons before any frame has passed, so a click has to be judged by the
        // point of its own release.
        Queue(Kind::Move, {0, 800});
    }
    EXPECT_EQ(Watch(5), "PRPR.");
    EXPECT_EQ(Journal::Take(), "Left Right");
}

TEST_F(Pointer, ATapGoesToTheControlOfTheTopmostGraphicThatTakesIt) {
    const std::string front = MakeButton("Front");
    // Back lies under each of these. An empty name means that something took the tap without a
    // click: a graphic with hit set, even a transparent one, or a control that is not
    // interactable. A group with takesPointer off lets the tap through to Back, and a disabled
    // group changes nothing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {front, "Front"},
        {"<Sorting name='S' order='-1'>" + front + "</Sorting>", "Back"},
        {"<Image name='Decor' size='400'/>", "Back"},
        {"<Image name='Backdrop' size='400' hit='true' color='#00000000'/>", ""},
        {"<Button name='Parent'><Image name='Face' size='400' hit='true'/></Button>", "Parent"},
        {MakeButton("Front", "interactable='false'"), ""},
        {MakeButton("Front", "scale='0'"), "Back"},
        {"<Group name='G' interactable='false'><Group name='H'>" + front + "</Group></Group>", ""},
        {"<Group name='G' takesPointer='false'><Group name='H'>" + front + "</Group></Group>", "Back"},
        {"<Group name='G' enabled='false' interactable='false' takesPointer='false'>" + front + "</Group>", "Front"},
        {"<ClipArea name='C' size='50'>" + front + "</ClipArea>", "Back"},
        {"<Button name='Shaped' size='400'><RightHalf hit='true'/></Button>", "Shaped"},
        {"<Button name='Shaped' size='400' rotation='180'><RightHalf hit='true'/></Button>", "Back"},
    };
    for (const auto& [objects, clicked] : cases) {
        ShowControls(MakeButton("Back") + objects);
        // Inside a button of 400, which reaches to 200, but outside the clip area of 50, which
        // ends at 25.
        Tap({100, 0});
        EXPECT_EQ(Journal::Take(), clicked) << objects;
    }
}

TEST_F(Pointer, AButtonThatShrinksUnderTheFingerStillTakesATapAtItsEdge) {
    ShowControls(MakeButton("Ok", "scale='2'"));
    // The edge lies at 200 * 2 = 400. Once the pressed button has shrunk by more than 1 in 200,
    // the finger is outside it, and the release must count all the same.
    Press({398, 0});
    EXPECT_LT(Part("Ok")->Scale().x, 2);
    Release({398, 0});
    EXPECT_EQ(Part("Ok")->Scale(), Vec2(2));
    EXPECT_EQ(Journal::Take(), "Ok");
}

TEST_F(Pointer, APressComesToNothingWhenTheFingerOrTheButtonLeaves) {
    // The functions look up their parts when they are called, as no stage exists while the list is
    // built. In the last case Other moves over Ok, so the release falls on a different button from
    // the press.
    const std::vector<std::pair<std::function<void()>, Vec2>> cases{
        {[] {}, {0, 500}},
        {[&] { Part("Ok")->SetActive(false); }, {0, 0}},
        {[&] { Part("Ok")->Destroy(); }, {0, 0}},
        {[&] { Part("Ok")->Get<Button>()->interactable = false; }, {0, 0}},
        {[&] { Part("Other")->SetAnchoredPosition({0, 0}); }, {0, 0}},
    };
    for (const auto& [meanwhile, releasePoint] : cases) {
        ShowControls(MakeButton("Ok") + MakeButton("Other", "at='0,500'"));
        Press({0, 0});
        meanwhile();
        Step();
        Release(releasePoint);
        EXPECT_EQ(Journal::Take(), "");
        if (Part("Ok")) EXPECT_EQ(Part("Ok")->Scale(), Vec2(1));
    }
}

TEST_F(Pointer, AFailingHandlerIsReportedAndTheNextTapWorks) {
    ShowControls(MakeButton("Ok"));
    Scope broken;
    // Connected after the handler that writes the name, so the first tap writes "Ok" and then
    // fails. Its own scope allows this handler to be disconnected alone.
    Part("Ok")->Get<Button>()->onClick.Connect(broken, [] { throw Fault("broken"); });
    Tap({0, 0});
    Part("Ok")->Get<Button>()->onClick.Disconnect(broken);
    Tap({0, 0});
    EXPECT_EQ(Journal::Take(), "Ok Ok");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("Stage/Canvas/Ok (Button): broken"));
}

TEST_F(Pointer, APressOnACardThatHoldsTheGameReachesOnlyTheCardToItsEnd) {
    ShowControls(MakeButton("Card"));
    const Scope card;
    runtime->HoldTime(card);
    Queue(Kind::Press, {0, 0});
    EXPECT_EQ(Watch(2), "..");
    runtime->ReleaseTime(card);
    // The release ends the press that the card took, so the game sees nothing of it, though the
    // button gets its click. The press after it is the first one that the game sees.
    for (const Kind kind : {Kind::Release, Kind::Press}) Queue(kind, {0, 0});
    EXPECT_EQ(Watch(3), ".Ph");
    EXPECT_EQ(Journal::Take(), "Card");
}

TEST_F(Pointer, AToggleFlipsAtATapAndReportsOnlyChanges) {
    Show(
        "<Toggle name='Music' size='200' mark='#Tick' on='true'><HitArea/><Object name='Tick' "
        "active='false'/></Toggle>");
    const auto toggle = Part("Music")->Get<Toggle>();
    toggle->onChanged.Connect(*toggle, [](bool on) { Journal::Write(on ? "on" : "off"); });
    EXPECT_TRUE(Part("Tick")->IsActive());
    // It is on already, so this reports nothing, and the Journal holds just the "off" of the tap.
    toggle->SetOn(true);
    Tap({0, 0});
    EXPECT_FALSE(Part("Tick")->IsActive());
    EXPECT_EQ(Journal::Take(), "off");
}

TEST_F(Pointer, APointQueryFindsLiveCollidersByShapeAndLayer) {
    ShowInWorld(R"(<Collider name="Off" radius="9" enabled="false"/>
                   <Collider name="Orb" at="1,0" scale="2" radius="0.5" layer="Orbs"/>
                   <Collider name="Wall" at="2,0" size="1,4"/>)");
    const auto at = [](Vec2 point, std::string_view layer = {}) {
        const auto collider = Collider::At(point, layer);
        return collider ? collider->Self().Name() : "";
    };
    // The orb's radius is 0.5 * 2 = 1 around 1,0. The first point is 0.9 away and inside; the
    // second is about 1.27 away, so it lies in the wall alone, which spans 1.5 to 2.5. Off would
    // cover both points if it were enabled.
    EXPECT_EQ(at({1.9F, 0}), "Orb");
    EXPECT_EQ(at({1.9F, 0.9F}), "Wall");
    EXPECT_EQ(at({1.9F, 0.9F}, "Orbs"), "");
}

}  // namespace
}  // namespace orbwright
