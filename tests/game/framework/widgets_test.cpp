/*
 * Drives small interface pieces (a button, toasts and tips, progress bars, a mask, an item icon)
 * inside a running game, with taps and timed waits. The fixture registers its own templates,
 * launches into the hub and counts clicks on the scene button; the tests then tap, raise events or
 * place a template and read back clicks, texts and sizes. Timing matters throughout, since the
 * button answers late and then rests.
 */
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/rewards/reward_views.h"
#include "framework/scenes/transition.h"
#include "framework/widgets/progress_bars.h"
#include "framework/widgets/small_widgets.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

class Widgets : public QuietGame {
protected:
    void SetUp() override {
        QuietGame::SetUp();
        DefineTemplate("Test/Bar", R"(<Object name="Bar">
          <ProgressBar minWidth="220" maxWidth="20" rectTransformBar="#Fill"/><Object name="Fill"/></Object>)");
        DefineTemplate("Test/Smooth", R"(<Object name="Smooth" size="500,40">
          <ProgressBarAnimation rectTransform="#." rectTransformBar="#Fill" m_textValue="#Percent"/>
          <Object name="Fill"/><Text name="Percent" style="label"/></Object>)");
        DefineTemplate("Test/Mask", R"(<HollowOutMask name="Mask" anchor="stretch" color="#000000b0"/>)");
        LaunchIntoHub();
        // Drops what the launch itself logged, so that the sound check sees only the test's own
        // taps.
        ClearEvents();
        button = FindObject("SceneButton");
        CountClicks(button);
    }

    void TapAndWait(Vec2 point, float seconds) {
        game.Tap(point);
        game.Wait(seconds);
    }

    Ref<Object> button;
};

TEST_F(Widgets, ButtonAnswersAMomentLaterAndThenRests) {
    game.Tap(kOnSceneButton);
    EXPECT_NEAR(SecondsUntil([this] { return clicks == 1; }), 0.1, 0.03);
    EXPECT_NE(button->Find("Face")->Scale(), Vec2(1));
    // The second tap falls about 0.3 s after the first, inside the rest, and is dropped; the
    // third, at about 0.55 s, counts.
    Do("wait 0.2");
    TapAndWait(kOnSceneButton, 0.25F);
    EXPECT_EQ(clicks, 1);
    TapAndWait(kOnSceneButton, 0.6F);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(EventNames("sound"), ElementsAre("Button", "Button"));
}

TEST_F(Widgets, ButtonThatIsNotInteractableAnswersOnlyToCode) {
    button->Get<AnimatedButton>()->interactable = false;
    TapAndWait(kOnSceneButton, 0.2F);
    EXPECT_EQ(clicks, 0);
    button->Get<AnimatedButton>()->Press();
    Do("wait 0.2");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonHiddenWhileRestingWorksWhenShownAgain) {
    TapAndWait(kOnSceneButton, 0.15F);
    // Hidden at 0.15 s, after the click but before the rest is over: neither the rest nor the
    // face's scale may stay stuck.
    button->SetActive(false);
    Do("wait 1");
    button->SetActive(true);
    TapAndWait(kOnSceneButton, 0.6F);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->Find("Face")->Scale(), Vec2(1));
}

TEST_F(Widgets, ToastsOutliveTheSceneAndShowAgainWhenReused) {
    for (const char* message : {"First", "Second"}) {
        EventManager::RaiseEvent(ToastEvent{message});
        Transition::LoadLevel("GameScreen");
        Do("until scene GameScreen");
        EXPECT_THAT(Texts(), ElementsAre("Play", message));
        Do("wait 1.5");
        EXPECT_THAT(Texts(), ElementsAre("Play"));
    }
}

TEST_F(Widgets, NewTipReplacesTheOneThatIsShown) {
    EventManager::RaiseEvent(TipsEvent{"First"});
    Do("wait 0.1");
    EventManager::RaiseEvent(TipsEvent{"Item max!"});
    Do("wait 0.05");
    EXPECT_THAT(Texts(), ElementsAre("Play", "Item max!"));
    Do("wait 1.5");
    EXPECT_THAT(Texts(), ElementsAre("Play"));
}

TEST_F(Widgets, BarFillsAtOnceOrOverTime) {
    const Ref<ProgressBar> bar = Place("Test/Bar")->Get<ProgressBar>();
    const auto width = [&bar] { return bar->Self().Find("Fill")->Size().x; };
    int ends = 0;
    bar->endCallback.Connect(scope, [&ends] { ++ends; });
    // Full width is 220 and the range starts at 20, so 0.5 gives 20 + 0.5 * 200 = 120. 1.7 is held
    // to 220, and zero or less gives no width at all, not 20.
    for (const auto& [fraction, expected] : {std::pair{0.5F, 120.0F}, {1.7F, 220.0F}, {-1.0F, 0.0F}, {0.0F, 0.0F}}) {
        bar->SetPercentage(fraction);
        EXPECT_FLOAT_EQ(width(), expected);
    }
    // Each immediate set reports an end, even the last, which changes nothing. The count goes back
    // to 0 for the timed part.
    EXPECT_EQ(std::exchange(ends, 0), 4);

    bar->SetPercentage(1, 1);
    Do("wait 0.5");
    EXPECT_THAT(width(), AllOf(Gt(20), Lt(220)));
    // Replaces the fill that is still running, which then reports no end of its own: the first end
    // comes after 1 + 0.5 s.
    bar->SetPercentage(0.5F, 1, 0.5F);
    EXPECT_NEAR(SecondsUntil([&ends] { return ends > 0; }), 1.5, kFewFrames);
    EXPECT_FLOAT_EQ(width(), 120);
    EXPECT_FALSE(bar->IsRunning());
}

TEST_F(Widgets, SmoothedBarOnlyGrowsOrEmpties) {
    const Ref<ProgressBarAnimation> bar = Place("Test/Smooth")->Get<ProgressBarAnimation>();
    // The order matters, as each target starts from the last: 0.3 after 0.6 leaves 60%, only 0
    // brings the bar down, and 1.1 shows as 100%.
    for (const auto& [target, label] : {std::pair{0.6F, "60%"}, {0.3F, "60%"}, {0.0F, "0%"}, {1.1F, "100%"}}) {
        bar->SetValue(target);
        Do("wait 3");
        EXPECT_THAT(Texts(), Contains(label)) << target;
    }
}

TEST_F(Widgets, MaskLetsTapsThroughItsHoleOnly) {
    const Ref<HollowOutMask> mask = Place("Test/Mask")->Get<HollowOutMask>();
    TapAndWait(kOnSceneButton, 0.6F);
    EXPECT_EQ(clicks, 0);

    const Ref<Object> hole = Object::Create("Hole", button);
    // Centred on the button and 100 wide, so the hole's edges lie 50 away: 51 misses, 49 hits.
    hole->SetSize({100, 100});
    mask->SetHollowOutArea(hole);
    mask->ForceUpdate();
    for (const Vec2 outside : {Vec2(51, 0), Vec2(-51, 0), Vec2(0, 51), Vec2(0, -51)})
        TapAndWait(kOnSceneButton + outside, 0.6F);
    EXPECT_EQ(clicks, 0);
    TapAndWait(kOnSceneButton + Vec2(49, -49), 0.6F);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ItemIconCountsEverythingButCoinsWithAnX) {
    const Ref<UIItemIcon> icon = Place("Ui/ItemIcon")->Get<UIItemIcon>();
    icon->SetView("num_boosters_0", 3);
    EXPECT_THAT(Texts(), Contains("X3"));
    icon->SetCoin(150);
    EXPECT_THAT(Texts(), Contains("150"));
    EXPECT_EQ(icon->GetItemSprite("unheard of"), icon->GetItemSprite("coin"));
}

}  // namespace
}  // namespace orbwright
