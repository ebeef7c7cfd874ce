/*
 * Opens and closes popups over the hub and checks the stack of open popups, the dimming behind
 * them, the sounds they play and which taps still reach a button. The fixture defines small popup
 * templates before the launch, and the tests then step the clock past each delay. A closing popup
 * leaves the stack at once but lives on for about half a second, and several tests depend on that
 * gap.
 */
#include "framework/rewards/reward_views.h"
#include "framework/scenes/transition.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

class PopupStack : public QuietGame {
protected:
    void SetUp() override {
        QuietGame::SetUp();
        // All three names share one body, so a difference in behaviour can only come from the
        // name: PausePopup stays undimmed, and StartGamePopup is refused in GameScreen.
        for (const std::string name : {"Question", "PausePopup", "StartGamePopup"}) {
            DefineTemplate("Prefab/Popups/" + name, R"(<Object name="Question" extends="Ui/SmallPopup">
              <Popup/><Object name="Yes" extends="Ui/GreenButton" label="Yes"/></Object>)");
        }
        DefineTemplate("Prefab/Popups/Layered", R"xml(<Canvas name="Layered" order="7">
          <Popup orderList="#A #B #C #D" OnOpen="Play(Stone)"/><PlaySound/>
          <Canvas name="A" order="5"><UIOrder/></Canvas><Canvas name="B" order="5"><UIOrder/></Canvas>
          <Canvas name="C" order="9"><UIOrder/></Canvas><Canvas name="D" order="2"><UIOrder/></Canvas></Canvas>)xml");
        WriteAsset("config/UILayerConfig.json", R"({"Layers":[{"PageName":"Popups/Layered","Layer":30}]})");
        LaunchIntoHub();
        // Drops the events of the launch, so that the tests can match the list of sounds exactly.
        ClearEvents();
    }

    static Ref<Popup> Open(const std::string& name) { return Screen()->OpenPopup("Popups/" + name); }
    static float Dimness(const Ref<Popup>& popup) { return popup->Self().Child(0)->Get<Image>()->color.a; }
};

TEST_F(PopupStack, DimsAfterAMomentUnlessThePopupIsExempt) {
    const Ref<Popup> question = Open("Question");
    const Ref<Popup> pause = Open("PausePopup");
    Do("wait 0.28");
    EXPECT_EQ(Dimness(question), 0);
    // The dimming sets in between 0.28 and 0.45 seconds after opening.
    Do("wait 0.17");
    EXPECT_FLOAT_EQ(Dimness(question), 0.859375F);
    EXPECT_EQ(Dimness(pause), 0);
}

TEST_F(PopupStack, ClosesOnceAndRemovesItsOwnEntry) {
    const Ref<Popup> lower = Open("Question");
    const Ref<Popup> upper = Open("Question");
    Do("until popup Popup; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("Popup", "Popup"));

    // Closes the popup underneath, so the entry removed has to be its own and not the top one. The
    // second call does nothing, which is why only one PopupClose is heard.
    lower->Close();
    lower->Close();
    EXPECT_THAT(Screen()->CurrentPopups(), ElementsAre(upper));
    EXPECT_NEAR(SecondsUntil([&] { return !lower; }), 0.5, kFewFrames);
    EXPECT_THAT(EventNames("sound"), ElementsAre("PopupOpen", "PopupOpen", "PopupClose"));

    Screen()->CloseCurrentPopup();
    Screen()->CloseCurrentPopup();
    EXPECT_TRUE(upper->IsClosing());
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupStack, ClosingPopupSwallowsTapsAndRunsNoButton) {
    const Ref<Popup> popup = Open("Question");
    CountClicks(FindObject("Yes"));
    CountClicks(FindObject("SceneButton"));
    // Shows that the button works while the popup is open, which makes the unchanged count further
    // down meaningful.
    Do("wait 1; tap Yes; wait 0.6");
    ASSERT_EQ(clicks, 1);

    // This click is accepted, and its handlers are due after the popup has begun to close.
    Do("tap Yes");
    popup->Close();
    // Both taps fall within the half second of closing, now and 0.2 seconds later, and neither may
    // reach the button beneath. Once the popup is gone, the same tap counts again.
    game.Tap(kOnSceneButton);
    Do("wait 0.2");
    game.Tap(kOnSceneButton);
    Do("wait 0.6");
    EXPECT_EQ(clicks, 1);

    game.Tap(kOnSceneButton);
    Do("wait 0.2");
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopupStack, ButtonCoveredBeforeItsHandlersRunDoesNothingButSquash) {
    const Ref<Object> button = FindObject("SceneButton");
    CountClicks(button);
    // A popup that opens in the moment between the tap and the handlers, as a timed offer may.
    game.Tap(kOnSceneButton);
    const Ref<Popup> popup = Open("Question");
    Do("wait 0.6");
    EXPECT_EQ(clicks, 0);
    // The press animation still runs to its end, so the face is back at full size although no
    // handler ran.
    EXPECT_EQ(button->Find("Face")->Scale(), Vec2(1));
    EXPECT_THAT(EventNames("sound"), ElementsAre("PopupOpen"));

    popup->Close();
    Do("wait 0.6");
    game.Tap(kOnSceneButton);
    Do("wait 0.2");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupStack, HandlersFromCodeRunOnlyBesideTheTemplatesOwn) {
    int calls = 0;
    // The two handlers add 1 and 10, so the total tells which ran: 10 means that only the one on
    // Layered did, whose template has an OnOpen of its own.
    Open("Question")->OnOpen.Connect(scope, [&calls] { calls += 1; });
    Open("Layered")->OnOpen.Connect(scope, [&calls] { calls += 10; });
    Do("wait 0.1");
    EXPECT_EQ(calls, 10);
    EXPECT_THAT(EventNames("sound"), ElementsAre("PopupOpen", "Stone"));
}

TEST_F(PopupStack, NumbersItsPartsFromItsLayerAndGoesAtOnceWithoutAnAnimator) {
    const Ref<Popup> popup = Open("Layered");
    game.Step();
    std::vector<int> orders;
    for (const auto& part : popup->Self().GetAllInChildren<UIOrder>()) orders.push_back(part->sortingOrder());
    // Numbering starts at the configured layer, 30, and follows orderList rather than the declared
    // orders. A and B both declare 5 and share 30, C moves on to 31, and D gets 32 although its
    // declared 2 is the lowest.
    EXPECT_THAT(orders, ElementsAre(30, 30, 31, 32));
    popup->Close();
    game.Step();
    EXPECT_FALSE(popup);
}

TEST_F(PopupStack, FailedOrRefusedOpeningLeavesNoTrace) {
    EXPECT_THROW(Open("Nowhere"), DataError);
    EXPECT_THAT(Popups(), IsEmpty());
    // The same popup opens in the hub, so the empty result further down is due to the scene and
    // not to the template.
    EXPECT_TRUE(Open("StartGamePopup"));
    Transition::LoadLevel("GameScreen");
    Do("until scene GameScreen");
    EXPECT_FALSE(Open("StartGamePopup"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupStack, ChestShowsItsLinesAndClosesItself) {
    // Seven is more than the chest has room for.
    for (const auto& [count, shown] : {std::pair{2, 2}, {4, 4}, {6, 6}, {7, 1}}) {
        ClearEvents();
        const auto chest = Screen()->OpenPopup<ShowAwardTips>("Popups/ShowAwardTips", [count](ShowAwardTips& tips) {
            tips.SetIcons(std::vector<ItemModel>(count, {"PASS_CARD_KEY", 1}));
            tips.SetAnimatorType(count);
        });
        Do("wait 1");
        const auto items = FindObject("Chest/Items")->GetAllInChildren<Image>();
        ASSERT_EQ(std::ssize(items), shown);
        EXPECT_EQ(items.back()->sprite->name, "key");
        // Nothing here calls Close: the chest starts closing by itself about two seconds after it
        // was opened, one of which has already passed.
        EXPECT_NEAR(SecondsUntil([&] { return chest->IsClosing(); }), 1, kFewFrames);
        EXPECT_THAT(EventNames("sound"), ElementsAre("OpenBox", "PopupOpen", "PopupClose"));
        // Lets this chest finish closing before the next round looks up Chest/Items by name.
        Do("wait 0.6");
    }
}

}  // namespace
}  // namespace orbwright
