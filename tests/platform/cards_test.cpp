// The desktop's stand-ins for ads and purchases, tapped as a player would.
#include "platform/stand_ins/cards.h"

#include "engine/engine.h"
#include "engine/ui/input.h"
#include "platform/folders.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

using enum AdNotice::Kind;
using testing::ElementsAre;

// Puts a game button under the cards and records what leaks through: taps on that button, and
// presses or releases visible in Input() after a frame. Ad notices are kept in arrival order, so
// tests can compare whole sequences.
class CardsTest : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { platform::RegisterStandInComponents(registry); }

    void SetUp() override {
        EngineTest::SetUp();
        // The game's own popup is an overlay at order 950, so a card has to cover even that to
        // keep taps away from its button.
        WriteAsset("scenes/Table.xml", R"(<Scene>
            <Canvas name="Popup" overlay="true" order="950"><HitArea/><Button/></Canvas>
        </Scene>)");
        Scenes().Load("Table");
        Step();
        FindComponent<Button>()->onClick.Connect(game, [this] { ++tapsOnTheGame; });
        ads.onNotice.Connect(game, [this](const AdNotice& notice) { notices.push_back(notice.kind); });
    }

    // Press and release go into separate frames, and the game's view of the input is sampled after
    // each, since a touch might leak in just one of them. The flag accumulates over taps until
    // ExpectTheGameBackUntouched resets it.
    void Tap(Vec2 point) {
        for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
            Input().Queue({kind, point});
            Step();
            gameSawTheFinger |= Input().WasPressed() || Input().WasReleased();
        }
        Step();
    }
    void Tap(std::string_view name) { Tap(Vec2(FindObject(name)->Position())); }

    static std::string Message() { return FindObject("Message")->Get<Text>()->Value(); }

    // Call this once the card is closed. The first three checks look back at earlier taps; the tap
    // in the centre then proves that the button works again. std::exchange resets both records, so
    // a loop can call this on every pass.
    void ExpectTheGameBackUntouched() {
        EXPECT_FALSE(FindObject("Sheet"));
        EXPECT_FALSE(gameSawTheFinger);
        EXPECT_EQ(tapsOnTheGame, 0);
        Tap(kDesignSize / 2.0F);
        EXPECT_EQ(std::exchange(tapsOnTheGame, 0), 1);
        EXPECT_TRUE(std::exchange(gameSawTheFinger, false));
        EXPECT_GT(Time().delta, 0);
    }

    platform::CardAds ads;
    platform::CardPurchases purchases{""};
    Scope game;
    std::vector<AdNotice::Kind> notices;
    int tapsOnTheGame = 0;
    bool gameSawTheFinger = false;
};

TEST_F(CardsTest, ARewardedAdCountsDownThreeSecondsWhileGameTimeStandsStill) {
    const double shownAt = Time().now;
    ads.Show(AdFormat::Rewarded);
    Tap(Vec2(100, 100));
    for (const char* message : {"Reward in 3", "Reward in 2", "Reward in 1"}) {
        // Samples late in each second: at about 0.85, 1.85 and 2.85 s, plus the few frames spent
        // in Tap, the label still reads 3, 2 and 1. The 0.1 s after the loop carries the ad past
        // its end.
        RunFor(0.85F);
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(Time().now, shownAt);
        EXPECT_THAT(notices, ElementsAre(Displayed));
        RunFor(0.15F);
    }
    RunFor(0.1F);
    EXPECT_THAT(notices, ElementsAre(Displayed, RevenuePaid, RewardReceived, Hidden));
    ExpectTheGameBackUntouched();
}

TEST_F(CardsTest, ASkippedAdGivesNoReward) {
    ads.Show(AdFormat::Rewarded);
    RunFor(1);
    Tap("Skip");
    // Runs past the three-second mark, so a countdown that survived the skip would show up as a
    // late reward.
    RunFor(4);
    EXPECT_THAT(notices, ElementsAre(Displayed, RevenuePaid, Hidden));
    ExpectTheGameBackUntouched();
}

TEST_F(CardsTest, AnInterstitialStaysUntilATapAnywhere) {
    // The centre is also where the game's button lies, so the closing tap must not fall through to
    // it.
    for (const Vec2 point : {kDesignSize / 2.0F, Vec2(2, 2)}) {
        notices.clear();
        ads.Show(AdFormat::Interstitial);
        RunFor(10);
        EXPECT_THAT(notices, ElementsAre(Displayed));
        Tap(point);
        EXPECT_THAT(notices, ElementsAre(Displayed, RevenuePaid, Hidden));
        ExpectTheGameBackUntouched();
    }
}

TEST_F(CardsTest, APurchaseIsConfirmedOrCancelled) {
    for (const auto& [button, result] :
         {std::pair{"Confirm", PurchaseResult::Bought}, {"Cancel", PurchaseResult::Cancelled}}) {
        std::vector<PurchaseResult> answers;
        purchases.Buy({"coins_1", "500 coins", "$0.99"},
                      {game, [&](PurchaseResult answer) { answers.push_back(answer); }});
        Tap(Vec2(100, 100));
        EXPECT_EQ(Message(), "500 coins\n$0.99");
        EXPECT_EQ(Time().delta, 0);
        Tap(button);
        ExpectTheGameBackUntouched();
        // Matching the whole list also fails if the buyer is answered twice.
        EXPECT_THAT(answers, ElementsAre(result));
    }
    // Only the confirmed one was charged, and it waits for its goods.
    EXPECT_THAT(purchases.Unfinished(), ElementsAre("coins_1"));
    purchases.Finish("coins_1");
    EXPECT_THAT(purchases.Unfinished(), testing::IsEmpty());
}

TEST_F(CardsTest, APurchaseChargedAndNotFinishedOutlivesTheGame) {
    const platform::TemporaryFolder folder;
    {
        // Destroyed at the end of this block, so the second object can learn of the purchases only
        // through the folder.
        platform::CardPurchases charged(folder.Path());
        for (const std::string_view id : {"coins_1", "starter_pack", "coins_1"}) {
            charged.Buy({std::string(id), "Goods", "$0.99"}, {game, [](PurchaseResult) {}});
            Tap("Confirm");
        }
        // Of coins_1, starter_pack, coins_1 this removes just the earliest entry; the second
        // coins_1 is a separate charge still owed its goods.
        charged.Finish("coins_1");
    }
    platform::CardPurchases restarted(folder.Path());
    EXPECT_THAT(restarted.Unfinished(), ElementsAre("starter_pack", "coins_1"));
}

TEST_F(CardsTest, CardsOutliveTheSceneAndABannerDoesNotHoldTheGame) {
    ads.Show(AdFormat::Banner);
    ads.Show(AdFormat::Banner);
    ads.Show(AdFormat::Rewarded);
    // Replaces the scene in the middle of the countdown; the reward must still arrive and the
    // banner must still be there.
    Scenes().Load("Table");
    RunFor(3.2F);
    EXPECT_THAT(notices, testing::Contains(RewardReceived));
    EXPECT_TRUE(FindObject("Banner"));
    EXPECT_GT(Time().delta, 0);
    // One call is enough although the banner was shown twice.
    ads.HideBanner();
    Step();
    EXPECT_FALSE(FindObject("Banner"));
}

}  // namespace
}  // namespace orbwright
