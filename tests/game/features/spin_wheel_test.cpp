/*
 * Plays the daily prize wheel through the hub's own buttons and then checks its rules as plain
 * functions. A turn draws a sector and stores it, the pointer runs to it, and the claim pays the
 * prize, counts the turn and starts the next wait. The store links these steps, so the tests read
 * its keys to learn what was drawn and write them to begin in the middle of a day. Most hub tests
 * freeze the clock, because waits and countdowns are compared to the second. OnlyPrize has to run
 * before the launch.
 */
#include <cmath>

#include "engine/engine.h"
#include "features/spin_wheel/spin_ui.h"
#include "features/spin_wheel/spin_wheel_rules.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "map/map_system.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The shipped prizes in sector order, as the wheel's sectors show them.
constexpr std::array<std::pair<std::string_view, int>, 8> kPrizes{
    {{"coin", 10}, {"bomb", 1}, {"coin", 20}, {"lighting", 1}, {"coin", 40}, {"star", 1}, {"hor", 2}, {"coin", 80}}};

class SpinWheelTest : public GameTest {
protected:
    // spinPop at 1 marks the wheel's one-time greeting as given, so it does not open by itself.
    // The greeting test sets it back to 0.
    void SetUp() override {
        Do("ads ok; put spinPop int 1");
        SignedInToday();
    }

    // Every draw below 1 lands on this prize; the other sectors stay as shipped.
    void OnlyPrize(int index) const {
        std::string list;
        for (int i = 0; const auto& [name, count] : kPrizes) {
            // For index 6 the weights are 0 six times, then 1 and 1. The wheel takes the first
            // weight above the draw, so 0.3 passes over the six zeros and lands on sector 6.
            list += fmt::format(R"({}{{"id": {}, "name": "{}", "count": {}, "weight": {}}})", i == 0 ? "" : ",", i + 1,
                                name, count, i >= index ? 1 : 0);
            ++i;
        }
        WriteAsset("config/SpinAward.json", fmt::format(R"({{"list": [{}]}})", list));
    }

    void Open() { Do("tap SpinWheel; wait 1"); }
    // The 6.5 seconds cover the pointer's whole run; after them the prize is on show and can be
    // claimed.
    void SpinWith(std::string_view button) { Do(fmt::format("tap {}; wait 6.5", button)); }
    static int Stored(std::string_view key) { return Store().GetInt(key); }

    // What the player holds of the prize with that name.
    static int Holding(std::string_view name) {
        // A prize without a booster, such as "coin", gives an empty key, and the purse is read
        // instead.
        const std::string_view booster = SpinWheelRules::BoosterOf(name);
        return booster.empty() ? Player().GetCoins() : Stored(booster);
    }

    // The sector under the pointer, from its angle.
    static int SectorUnderPointer() {
        // The pointer turns through negative angles, and fmod keeps the sign: -1395 gives -315,
        // adding 360 gives 45, and the outer fmod brings a sum of exactly 360 back to 0.
        const float angle = std::fmod(std::fmod(FindObject("SpinPointer")->Rotation(), 360.0F) + 360.0F, 360.0F);
        // Sector 0 is centred on 45 degrees and sector 7 on 0. Rounding absorbs the jitter: 350 /
        // 45 is 7.8, which becomes 8, and (8 + 7) % 8 = 7.
        return (static_cast<int>(std::lround(angle / 45)) + 7) % 8;
    }
};

TEST_F(SpinWheelTest, FourPrizesADayWithWaitsPricesAdsAndADoubling) {
    Do("clock 2024-03-06T10:00:00 frozen");
    LaunchIntoHub(34);
    EXPECT_TRUE(Shown("SpinWheel/Face/SpinTips"));
    Open();
    EXPECT_TRUE(Shown("SpinFreeArea"));
    EXPECT_FALSE(Shown("SpinBuyArea"));

    // Spins, checks that the pointer stands on the prize that is then paid, and gives what the spin itself cost.
    const auto spinAndClaim = [this](std::string_view button, bool doubled) {
        const int coinsBefore = Player().GetCoins();
        SpinWith(button);
        const int drawn = Stored(SpinUI::kAwardKey);
        EXPECT_EQ(SectorUnderPointer(), drawn);
        if (doubled) Do("tap SpinDouble; wait 4");
        const auto [name, count] = kPrizes[drawn];
        const int prize = (doubled ? 2 : 1) * count;
        EXPECT_THAT(Texts(), Contains(fmt::format("x{}", prize)));
        // Read when the spin has been paid for and the prize has not, so the difference after the
        // claim is the prize alone.
        const int held = Holding(name);
        Do("tap SpinClaim; wait 1.5");
        EXPECT_EQ(Holding(name) - held, prize) << name;
        const int coinPrize = name == "coin" ? prize : 0;
        // Takes a coin prize out of the balance so that the price of the spin remains. With 100
        // coins, a price of 100 and a prize of 20, it is 100 - (20 - 20) = 100.
        return coinsBefore - (Player().GetCoins() - coinPrize);
    };

    EXPECT_EQ(spinAndClaim("SpinButton", false), 0);
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 1);
    Open();
    EXPECT_TRUE(Shown("SpinBuyArea"));
    // The waits grow through the day, 15, 20 and then 30 minutes, and the price of skipping one
    // rises from 100 to 150.
    EXPECT_THAT(Texts(), IsSupersetOf({"00:15:00", "(3/3)", "100"}));

    // The second turn is bought out of its wait, at exactly its price.
    Player().SpendCoins(Player().GetCoins() - 100);
    EXPECT_EQ(spinAndClaim("SpinCostButton", false), 100);
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"00:20:00", "(2/3)", "150"}));

    // Once the wait is over, an ad unlocks the spin.
    Do("clock 2024-03-06T10:20:01 frozen; wait 0.2");
    EXPECT_TRUE(Shown("SpinWatchArea"));
    // An ad that is skipped unlocks nothing, and the button stays there for another try.
    Do("ads skip; tap SpinWatchButton; wait 2");
    EXPECT_TRUE(Shown("SpinWatchArea"));
    Do("ads ok; tap SpinWatchButton; wait 2");
    EXPECT_EQ(spinAndClaim("SpinButton", true), 0);
    Open();
    EXPECT_THAT(Texts(), Contains("00:30:00"));

    // The wait began at 10:20:01 and lasts 30 minutes, so it is over in the very second it ends.
    Do("clock 2024-03-06T10:50:01 frozen; wait 0.2; tap SpinWatchButton; wait 2");
    EXPECT_EQ(spinAndClaim("SpinButton", false), 0);
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 4);
    EXPECT_FALSE(Shown("SpinWheel/Face/SpinTips"));
    Open();
    EXPECT_TRUE(Shown("SpinDoneArea"));
    EXPECT_FALSE(Shown("SpinBuyArea"));
    // No turn is left, so the clock counts to midnight: 24:00:00 less 10:50:01.
    EXPECT_THAT(Texts(), Contains("13:09:59"));
    EXPECT_THAT(EventNames("analytics"), IsSupersetOf({"Click_Level_Wheel_Disc", "Click_Wheel_Disc"}));
    EXPECT_THAT(EventNames("sound"), IsSupersetOf({"37", "38", "42", "43"}));

    // The panel is still open, so the new day has to reach it without a new visit.
    Do("clock 2024-03-07T00:00:01 frozen; wait 0.2");
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 0);
    EXPECT_TRUE(Shown("SpinFreeArea"));
}

TEST_F(SpinWheelTest, TooFewCoinsForAnEarlySpinLeadToTheShopOnceThePanelHasClosed) {
    // Ten minutes of the first wait are left.
    Do("put AwardCount int 1; put m_countdownEndTimeKey int 68724600; clock 2024-03-06T10:00:00 frozen");
    LaunchIntoHub(34);
    // One coin less than the price of 100.
    Player().SpendCoins(Player().GetCoins() - 99);
    Open();
    // The shop waits for the panel to finish closing: after 0.4 seconds the panel is still there
    // and no popup has come, and half a second later they have changed places.
    Do("tap SpinCostButton; wait 0.4");
    EXPECT_TRUE(Shown("SpinWheelPanel"));
    EXPECT_THAT(Popups(), IsEmpty());
    Do("wait 0.5");
    EXPECT_FALSE(Shown("SpinWheelPanel"));
    EXPECT_THAT(Popups(), ElementsAre("BuyCoinsPopup"));
    EXPECT_EQ(Player().GetCoins(), 99);
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 1);
}

TEST_F(SpinWheelTest, ClosingThePanelWhileAnAdIsDueLeavesItsButtonWorking) {
    // The first wait ended earlier today.
    Do("put AwardCount int 1; put m_countdownEndTimeKey int 68723000; clock 2024-03-06T10:00:00 frozen");
    LaunchIntoHub(34);
    Open();
    // The panel closes before the ad has paid out, so no watched ad may be stored. The button must
    // also not stay blocked, or the second visit could never unlock its turn.
    Do("tap SpinWatchButton; wait 0.4; tap SpinClose; wait 1");
    EXPECT_EQ(Stored(SpinUI::kWatchKey), 0);
    Open();
    Do("tap SpinWatchButton; wait 2");
    EXPECT_EQ(Stored(SpinUI::kWatchKey), 1);
    EXPECT_TRUE(Shown("SpinFreeArea"));
}

TEST_F(SpinWheelTest, ABoosterPrizeFillsUpTo99AndFliesToThePlayButton) {
    OnlyPrize(6);
    LaunchIntoHub(34);
    // The prize is two boosters: 97 just reaches 99, and a full stock stays at 99 but still shows
    // the flight and the message.
    for (const auto& [before, after] : {std::pair{97, 99}, {99, 99}}) {
        Store().SetInt("num_boosters_3", before);
        // Makes the second round's turn the free first one of the day again; otherwise it would
        // have to wait.
        Store().SetInt(SpinUI::kAwardCountKey, 0);
        Open();
        SpinWith("SpinButton");
        ClearEvents();
        Do("tap SpinClaim; wait 0.6");
        EXPECT_EQ(Stored("num_boosters_3"), after);
        EXPECT_TRUE(Shown("ItemFlight"));
        EXPECT_THAT(Texts(), Contains("Item max!"));
        Do("wait 3");
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "43"), 1) << "the claim sounds once";
    }
}

// A kill before the press lands leaves the prize on show at the next visit; after it, the prize is paid and counted.
TEST_F(SpinWheelTest, AKillAnywhereInAClaimNeitherLosesNorDoublesThePrize) {
    OnlyPrize(7);
    LaunchIntoHub(34);
    const int coins = Player().GetCoins();
    Open();
    SpinWith("SpinButton");
    // Each pass kills one frame later than the last. An unpaid prize is back on show after the
    // relaunch, so the next pass can claim it at once. The loop ends at the first pass that pays.
    for (int frames = 0; frames < 30 && Stored(SpinUI::kAwardCountKey) == 0; ++frames) {
        ASSERT_TRUE(Shown("SpinAwardPanel")) << frames;
        Do(fmt::format("tap SpinClaim; wait {}; kill; launch; until scene LevelScreen; wait 1", frames / 60.0));
        const bool paid = Stored(SpinUI::kAwardCountKey) == 1;
        EXPECT_EQ(Player().GetCoins(), paid ? coins + kPrizes[7].second : coins) << frames;
        EXPECT_EQ(Shown("SpinAwardPanel"), !paid) << frames;
    }
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 1);
    // The first wait is 900 seconds. The clock is running here, so the check allows for 100 that
    // may have passed since the claim.
    EXPECT_GT(Stored(SpinUI::kCountdownEndKey), TimeHelper::GetTimeSecond() + 800);
    EXPECT_EQ(Stored(SpinUI::kStateKey), 0);
}

TEST_F(SpinWheelTest, LeavingTheHubDropsAnUnclaimedPrizeUncounted) {
    OnlyPrize(7);
    LaunchIntoHub(34);
    const int coins = Player().GetCoins();
    Open();
    SpinWith("SpinButton");
    // An orderly quit gives the prize up, doubled or not, whereas a kill keeps it. As the turn was
    // not counted, it is free again at the next visit.
    Do("tap SpinDouble; wait 4; quit; launch; until scene LevelScreen; wait 1");
    EXPECT_FALSE(Shown("SpinAwardPanel"));
    EXPECT_EQ(Player().GetCoins(), coins);
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 0);
    EXPECT_EQ(Stored(SpinUI::kClaimStateKey), 0);
    Open();
    EXPECT_TRUE(Shown("SpinFreeArea"));
}

TEST_F(SpinWheelTest, AWaitThatEndsAfterMidnightKeepsTheCountIntoThatDay) {
    Do("clock 2024-03-06T23:50:00 frozen");
    LaunchIntoHub(34);
    Store().SetInt(SpinUI::kAwardCountKey, 3);
    // The wait runs from 23:50 to 00:20 the next day. At 00:10 it still holds the count at 3, and
    // on the day after that the count starts over.
    Store().SetInt(SpinUI::kCountdownEndKey, TimeHelper::GetTimeSecond() + 1800);
    Do("clock 2024-03-07T00:10:00 frozen; wait 0.2");
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 3);
    Do("clock 2024-03-08T00:00:01 frozen; wait 0.2");
    EXPECT_EQ(Stored(SpinUI::kAwardCountKey), 0);
}

TEST_F(SpinWheelTest, TheGreetingOpensTheWheelOnceFromLevel34AndEndsThere) {
    Do("put spinPop int 0; put freeCoinsPop int 1");
    LaunchIntoHub(33);
    // Sets the level while the game is down, then calls the map's own greeting step directly. That
    // step opens either the wheel or the usual start popup.
    const auto greetAt = [this](int level) {
        Do(fmt::format("quit; put next_level int {}; launch; until scene LevelScreen", level));
        MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
        Do("wait 1.5");
    };
    greetAt(33);
    EXPECT_FALSE(Shown("SpinWheel"));
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
    greetAt(34);
    EXPECT_TRUE(Shown("SpinWheelPanel"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Stored("spinPop"), 1);
    greetAt(34);
    EXPECT_FALSE(Shown("SpinWheelPanel"));
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
}

TEST(SpinWheelRules, ADrawTakesTheFirstPrizeAboveItAndOtherwiseTheFirst) {
    SpinAward award;
    // The first two weights are equal, which leaves sector 1 no draw of its own. The comparison is
    // strict, so 0.2 passes both and gives sector 2. No weight is above 1, so that draw falls back
    // to sector 0.
    for (const float weight : {0.2F, 0.2F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F, 1.0F})
        award.list.push_back({.weight = weight});
    const std::pair<float, int> draws[]{{0, 0}, {0.19F, 0}, {0.2F, 2}, {0.55F, 3}, {0.99F, 7}, {1, 0}};
    for (const auto& [draw, index] : draws) EXPECT_EQ(award.IndexOfDraw(draw), index) << draw;
}

TEST(SpinWheelRules, ThePointerEndsOnTheCentreOfItsSectorLessTheJitter) {
    using SpinWheelRules::TargetAngle;
    // Whole turns count as -360 each, the sector adds 45 * (index + 1), and the jitter is
    // subtracted. Five turns, jitter 10 and index 7 give -1800 + 360 - 10, and a negative jitter
    // adds to the angle.
    EXPECT_FLOAT_EQ(TargetAngle(4, 0, 0), -1440 + 45);
    EXPECT_FLOAT_EQ(TargetAngle(5, 10, 7), -1800 + 360 - 10);
    EXPECT_FLOAT_EQ(TargetAngle(6, -15, 3), -2160 + 180 + 15);
}

TEST(SpinWheelRules, ABoosterFillsUpTo99AndSaysSoWhenItGetsThere) {
    using SpinWheelRules::AddBooster;
    // The columns are stock, count, stock afterwards and whether it is full. 94 + 5 is exactly 99
    // and already counts as full; 97 + 5 is cut to 99.
    const std::array<std::array<int, 4>, 5> cases{
        {{0, 5, 5, 0}, {93, 5, 98, 0}, {94, 5, 99, 1}, {97, 5, 99, 1}, {99, 5, 99, 1}}};
    for (const auto& [stock, count, after, full] : cases) {
        const auto fill = AddBooster(stock, count);
        EXPECT_EQ(fill.stock, after) << stock;
        EXPECT_EQ(fill.full, full == 1) << stock;
    }
    // A stock that is already above the cap is left alone, not cut down to 99.
    EXPECT_EQ(AddBooster(120, 1).stock, 120);
}

TEST(SpinWheelRules, PrizeNamesChooseTheirBoosterAndClocksReadAsHoursMinutesAndSeconds) {
    using SpinWheelRules::BoosterOf;
    EXPECT_EQ(BoosterOf("bomb"), "num_boosters_0");
    EXPECT_EQ(BoosterOf("hor"), "num_boosters_3");
    EXPECT_EQ(BoosterOf("coin"), "");
    // An unknown name gives the same empty key as "coin", so the key alone does not tell them
    // apart.
    EXPECT_EQ(BoosterOf("hat"), "");
    EXPECT_EQ(SpinWheelRules::ClockText(900), "00:15:00");
    EXPECT_EQ(SpinWheelRules::ClockText(86399), "23:59:59");
}

}  // namespace
}  // namespace orbwright
