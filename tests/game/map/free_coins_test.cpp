/*
 * Checks the daily offer of three paid ad watches and a closing bonus, mostly by tapping through
 * the popup and then comparing balances with the day's saved record. That record holds the number
 * of watches and whether the bonus was taken, and tests write it to skip ahead to a given watch.
 * Kills and clock changes are placed between a tap and its result, because reward and record must
 * agree after a restart and across midnight.
 */
#include "engine/engine.h"
#include "framework/profile/player_model.h"
#include "framework/stored/daily_records.h"
#include "map/free_coin_popup.h"
#include "map/level_screen.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using PlayerPrefsTool::GetCurrentDayData;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class FreeCoinsTest : public GameTest {
protected:
    void SetUp() override { Do("ads ok"); }

    // A list with one item makes it known in advance which stock the bonus will raise. The doubled
    // braces come out of fmt::format as single ones.
    void OfferOnly(std::string_view itemID) const {
        WriteAsset("config/AwardConfiguration.json",
                   fmt::format(R"({{"AwardList": [{{"ItemID": "{}", "ItemNum": 1}}]}})", itemID));
    }
    void Open() { Do("tap OnButtonFreeCoins; until popup FreeCoinPopup; wait 1"); }
    // The record has to be saved before the popup opens, and it replaces whatever the day had,
    // including a bonus already taken.
    void OpenAfterWatches(int times) {
        FreeCoinData record{.times = times};
        PlayerPrefsTool::SaveCurrentDayData(record);
        Open();
    }
    void Watch() { Do("tap OnWatchBtn; wait 3"); }
    // Waits for the bonus display to settle, then drops the one character in front of the number
    // before parsing it.
    int BonusShown() {
        Do("wait 3");
        return std::stoi(FindObject("PrizeCount")->Get<Text>()->Value().substr(1));
    }
};

TEST_F(FreeCoinsTest, ThreeWatchesPayAndOpenABonusThatEndsTheOfferForTheDay) {
    OfferOnly("num_boosters_1");
    LaunchIntoHub(16);
    const int stock = Store().GetInt("num_boosters_1");
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"3 times every day,you can get 100 coins and random bonus!", "Watch(0/3)"}));
    // The three watches pay 20, 30 and 50 on top of 200, which makes the 100 coins that the text
    // promises.
    for (const int balance : {220, 250, 300}) {
        // Outlasts the pause of twenty seconds that follows a paid watch.
        Do("wait 20");
        Watch();
        EXPECT_EQ(Player().GetCoins(), balance);
    }
    const int bonus = BonusShown();
    Do("ads skip; tap Double");
    EXPECT_EQ(BonusShown(), bonus);
    Do("ads ok; tap Double");
    EXPECT_EQ(BonusShown(), 2 * bonus);
    EXPECT_FALSE(FindObject("Double"));

    Do("tap Claim; wait 0.6");
    EXPECT_TRUE(FindObject("ItemFlight"));
    EXPECT_FALSE(FindObject("FreeCoins"));
    // Killing the game while the item is still in flight shows that the claim was stored before
    // the animation ended.
    Do("kill; launch; until scene LevelScreen");
    EXPECT_EQ(Store().GetInt("num_boosters_1"), stock + 2 * bonus);
    EXPECT_FALSE(FindObject("FreeCoins"));
    EXPECT_EQ(Store().GetInt("FreeCoins_click"), 1);
    EXPECT_EQ(Store().GetInt("FreeCoins_watchtv"), 3);
    // The skipped ad counts here as well: the number follows the taps on Double, not the doublings
    // granted.
    EXPECT_EQ(Store().GetInt("FreeCoins_double_award"), 2);

    Do("quit; clock 2024-03-07T09:00:00; launch; until scene LevelScreen");
    Open();
    EXPECT_THAT(Texts(), Contains("Watch(0/3)"));
}

TEST_F(FreeCoinsTest, AKillKeepsAWatchAndItsCoinsTogether) {
    LaunchIntoHub(16);
    for (const double seconds : {0.0, 0.02, 0.3, 1.0, 3.0}) {
        const int before = Player().GetCoins();
        OpenAfterWatches(0);
        Do(fmt::format("tap OnWatchBtn; wait {}; kill; launch; until scene LevelScreen", seconds));
        // A kill may lose the watch or keep it, but not split it: either 0 watches and no coins,
        // or 1 watch and 20 coins.
        EXPECT_EQ(Player().GetCoins(), before + 20 * GetCurrentDayData().times) << seconds;
    }
    EXPECT_EQ(GetCurrentDayData().times, 1);
}

TEST_F(FreeCoinsTest, AKillLeavesTheBonusEitherPaidOrOnOffer) {
    OfferOnly("num_boosters_1");
    LaunchIntoHub(16);
    const int stock = Store().GetInt("num_boosters_1");
    // One frame later each time, until the claim has gone through.
    for (int frames = 0; frames < 30 && !GetCurrentDayData().IsGot; ++frames) {
        OpenAfterWatches(3);
        const int bonus = BonusShown();
        Do(fmt::format("tap Claim; wait {}; kill; launch; until scene LevelScreen", frames / 60.0));
        // The button tells which case holds: while it shows, the bonus is still on offer and the
        // stock must be unchanged.
        EXPECT_EQ(Store().GetInt("num_boosters_1"), FindObject("FreeCoins") ? stock : stock + bonus) << frames;
    }
    // Fails if the loop ran out of its 30 frames without a claim going through.
    EXPECT_FALSE(FindObject("FreeCoins"));
}

TEST_F(FreeCoinsTest, TheButtonsAreHiddenUpToLevel15) {
    LaunchIntoHub(15);
    EXPECT_FALSE(FindObject("FreeCoins"));
    EXPECT_FALSE(FindObject("Rank"));
}

TEST_F(FreeCoinsTest, OnlyAFinishedAdPaysAndTheNextWaitsTwentySeconds) {
    LaunchIntoHub(16);
    Open();
    Do("clock 2024-03-06T12:00:00 frozen; ads skip");
    Watch();
    EXPECT_EQ(Player().GetCoins(), 200);
    Do("ads ok");
    // Pays at the same frozen second as the skipped ad, so a skipped ad starts no waiting time.
    Watch();
    // One second short of the pause, the tap brings up the tips popup and pays nothing; at
    // 12:00:20 the second watch pays 30.
    Do("clock 2024-03-06T12:00:19 frozen");
    Watch();
    EXPECT_THAT(Popups(), ElementsAre("FreeCoinPopup", "FreeCoinPopupTips"));
    EXPECT_EQ(Player().GetCoins(), 220);
    Do("tap Ok; wait 1; clock 2024-03-06T12:00:20 frozen");
    Watch();
    EXPECT_EQ(Player().GetCoins(), 250);
}

TEST_F(FreeCoinsTest, ABonusReachesTheProfileAndNeitherPassesNorLowersTheCap) {
    OfferOnly("carryItem_2");
    LaunchIntoHub(16);
    for (const auto& [before, after] : {std::pair{98, 99}, {120, 120}}) {
        // SetCarryItem takes a change, not a total, hence the difference from the present count.
        Player().SetCarryItem(2, before - Player().GetCarryItem(2));
        OpenAfterWatches(3);
        // The doubled bonus would lift 98 past 99, so it stops there, while a count of 120 is not
        // cut back to the cap.
        Do("wait 3; tap Double; wait 2; tap Claim; wait 0.4");
        EXPECT_EQ(Player().GetCarryItem(2), after);
        EXPECT_THAT(Texts(), Contains("Item max!"));
        Do("wait 3; quit; clock 2024-03-07T09:00:00; launch; until scene LevelScreen");
        EXPECT_EQ(Player().GetCarryItem(2), after);
    }
}

TEST_F(FreeCoinsTest, AWatchAfterMidnightIsTheNewDaysFirst) {
    LaunchIntoHub(16);
    OpenAfterWatches(2);
    Do("clock 2024-03-07T00:00:01");
    Watch();
    // The watch pays 20 as a first one; as the third of the old day it would have paid 50.
    EXPECT_EQ(Player().GetCoins(), 220);
    EXPECT_THAT(Texts(), Contains("Watch(1/3)"));
    Do("tap OnClickClose; wait 1");
    EXPECT_EQ(GetCurrentDayData().times, 1);
}

TEST_F(FreeCoinsTest, ClosingOrClaimingAfterMidnightLeavesTheNewDayUntouched) {
    OfferOnly("num_boosters_1");
    LaunchIntoHub(16);
    OpenAfterWatches(2);
    Do("clock 2024-03-07T00:00:01; tap OnClickClose; wait 1");
    EXPECT_EQ(GetCurrentDayData().times, 0);

    OpenAfterWatches(3);
    const int expected = Store().GetInt("num_boosters_1") + BonusShown();
    // The bonus earned the day before is still paid, but must not mark the new day's offer as
    // taken.
    Do("clock 2024-03-08T00:00:01; tap Claim; wait 1");
    EXPECT_EQ(Store().GetInt("num_boosters_1"), expected);
    EXPECT_EQ(GetCurrentDayData().times, 0);
    EXPECT_FALSE(GetCurrentDayData().IsGot);
    EXPECT_TRUE(FindObject("FreeCoins"));
}

TEST_F(FreeCoinsTest, ClosingAndClaimingEachTellTheOpenerOnce) {
    LaunchIntoHub(16);
    for (const auto& [times, button] : {std::pair{0, "OnClickClose"}, {3, "Claim"}}) {
        OpenAfterWatches(times);
        int calls = 0;
        const Ref<LevelScreen> hub = LevelScreen::Current();
        // The callback holds a reference to this pass's counter, so the popup has to be closed
        // before the pass ends.
        hub->CurrentPopups().back().As<FreeCoinPopup>()->OnCloseAction = {*hub, [&calls] { ++calls; }};
        Do(fmt::format("wait 3; tap {}; wait 1", button));
        EXPECT_EQ(calls, 1) << button;
        EXPECT_THAT(Popups(), IsEmpty());
    }
}

}  // namespace
}  // namespace orbwright
