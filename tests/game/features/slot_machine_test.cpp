// The star machine on the hub: today's stars buy spins at a price that climbs through the day, the reels and the frame
// stop on the spin that was stored before they ran, equal symbols multiply the prize, and a prize is paid once,
// whenever the game is killed.
#include <fmt/format.h>

#include "engine/engine.h"
#include "features/slot_machine/slot_rules.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "map/level_screen.h"
#include "rules/guide_manager.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Seconds waited on top of the 0.2 in Spin(). After them the tests expect the reels and the frame
// at rest and the prize on show.
constexpr int kSpinSeconds = 8;

// EverySpinGives and StarsToday write what the game reads at its launch, so they go before
// LaunchIntoHub. OpenMachine, Spin and StarsLeft need the hub to be running.
class SlotMachineTest : public GameTest {
protected:
    // The gate of 1 lies below the level 40 that the tests enter the hub with.
    // TheMachineIsHiddenBehindItsGate tunes its own value over it before it launches.
    void SetUp() override {
        Do("tune slotUnlock 1; put freeCoinsPop int 1");
        SignedInToday();
    }

    // Before the launch: the stars won today.
    void StarsToday(int stars) {
        // The day is written along with the count because stars belong to their day: once the
        // clock has passed midnight, TodayStars gives 0 whatever was won before.
        Do(fmt::format("put LastGetStarDayKey int {}; put TodayGetStarDayKey int {}", kFirstDay, stars));
    }
    // Before the launch: every spin shows three of `symbol`, and the frame stops on a prize of that many coins.
    void EverySpinGives(int symbol, int coins) {
        std::string thresholds = "[";
        // Builds running thresholds that leave a draw no choice. For symbol 3 the list is 0, 0, 0,
        // 1, 1, 1, and the first entry to reach a draw of 0.4 is entry 3. For symbol 0 the six
        // entries are 1, so the first one takes the draw.
        for (int i = 0; i < 6; ++i) thresholds += fmt::format("{}{}", i == 0 ? "" : ", ", i < symbol ? 0 : 1);
        thresholds += "]";
        std::string cells = "[";
        // The cells share one prize, so the tests know the amount without knowing where the frame
        // stops.
        for (int i = 0; i < SlotAwardInfo::kCells; ++i)
            cells += fmt::format(R"({}{{"name": "gold", "number": {}, "weight": 1, "icon": "coin"}})",
                                 i == 0 ? "" : ",", coins);
        cells += "]";
        // The same thresholds go to the three reels, which makes their symbols equal. The file
        // names neither multipliers nor star prices. Tests that use it still count on a first
        // price of 3 stars and on x100, x6 and x3 for the symbols 0, 3 and 5, so a change to those
        // values breaks them.
        WriteAsset("config/SlotAwardInfo.json", fmt::format(R"({{"weight": {0}, "weight1": {0}, "weight2": {0},
                                                               "item": {1}}})",
                                                            thresholds, cells));
    }
    // After a launch with an unclaimed prize the hub has already opened the machine, and the entry
    // is then not tapped again.
    void OpenMachine() {
        if (!Shown("SlotPanel")) Do("tap SlotMachine; wait 0.6");
    }
    // Long enough for the spin to be stored and the reels to start, far too short for them to
    // stop. A test that needs the result waits kSpinSeconds more.
    void Spin() { Do("tap SlotSpin; wait 0.2"); }
    // `otherwise` stands in for a key that was never written. It matters for SlotAwardKey, where
    // -1 means that no prize waits and 0 would read as a stored one.
    static int Key(std::string_view key, int otherwise = 0) { return Store().GetInt(key, otherwise); }
    static int StarsLeft() { return Key("TodayGetStarDayKey"); }
};

TEST_F(SlotMachineTest, ThresholdsTakeTheFirstEntryThatReachesTheDraw) {
    const std::vector<float> thresholds{0.2F, 0.5F, 1};
    // A draw equal to a threshold still belongs to it: 0.2 gives symbol 0, and 0.21 is the first
    // of these draws to pass on to symbol 1.
    for (const auto [draw, symbol] : std::vector<std::pair<float, int>>{{0, 0}, {0.2F, 0}, {0.21F, 1}, {1, 2}}) {
        EXPECT_EQ(SlotRules::PickSymbol(thresholds, draw), symbol) << draw;
    }
    EXPECT_EQ(SlotRules::PickSymbol(std::vector{0.2F, 0.5F}, 0.9F), 1) << "beyond the last threshold, the last symbol";
    // Cell weights are running thresholds too, not shares: 0.6 equals the second one and gives
    // cell 1. The two pickers differ in what they fall back on when no entry reaches the draw.
    const std::vector<SpinAwardItem> cells{{.weight = 0.3F}, {.weight = 0.6F}, {.weight = 0.9F}};
    EXPECT_EQ(SlotRules::PickCell(cells, 0.6F), 1);
    EXPECT_EQ(SlotRules::PickCell(cells, 0.95F), 0) << "beyond the last threshold, the first cell";
}

TEST_F(SlotMachineTest, OnlyThreeEqualSymbolsOrTheFirstTwoMultiply) {
    // Symbol 2 has two rows for a pair and one for a triple. The pair 2, 2, 5 takes the earlier
    // pair row, 3 and not 7. The triple 2, 2, 2 takes 10, although a pair row that also fits
    // stands before it in the list.
    const std::vector<ScaleItem> scales{{.onlvUseTwo = false, .index = 0, .scale = 100},
                                        {.onlvUseTwo = true, .index = 2, .scale = 3},
                                        {.onlvUseTwo = false, .index = 2, .scale = 10},
                                        {.onlvUseTwo = true, .index = 2, .scale = 7}};
    // A pair counts only on the first two reels, so 5, 2, 2 and 2, 5, 2 stay at 1. Symbol 1 has no
    // row, and even three of it leave the prize as it is.
    const std::vector<std::pair<std::array<int, 3>, int>> cases{{{0, 0, 0}, 100}, {{2, 2, 5}, 3}, {{2, 2, 2}, 10},
                                                                {{5, 2, 2}, 1},   {{2, 5, 2}, 1}, {{1, 1, 1}, 1},
                                                                {{1, 1, 4}, 1}};
    for (const auto& [reels, multiplier] : cases)
        EXPECT_EQ(SlotRules::Multiplier(scales, reels), multiplier) << reels[0] << reels[1] << reels[2];
}

TEST_F(SlotMachineTest, TheFrameRunsClockwiseRoundTheTrackAndStopsOnItsCell) {
    const Vec2 start{-280, 280};
    // The corners are the cells 0, 6, 12 and 18. The cells are not evenly spaced: six equal steps
    // along a side of 560 would put cell 5 near x 187, but it stands at 180, a full 100 before the
    // corner. A distance therefore has to come from CellDistance, not from a multiplication.
    const std::vector<std::pair<int, Vec2>> cells{{0, {-280, 280}},   {5, {180, 280}},   {6, {280, 280}},
                                                  {11, {280, -180}},  {12, {280, -280}}, {17, {-180, -280}},
                                                  {18, {-280, -280}}, {23, {-280, 180}}};
    for (const auto& [cell, point] : cells) {
        EXPECT_EQ(SlotRules::TrackPoint(start, SlotRules::CellDistance(cell)), point) << cell;
        // Four widths make one lap, so twelve are three laps and must lead back to the same point.
        // The frame can run round several times and still stop on its cell.
        EXPECT_EQ(SlotRules::TrackPoint(start, SlotRules::CellDistance(cell) + 3 * 4 * SlotRules::width), point)
            << "whole laps later, cell " << cell;
    }
}

TEST_F(SlotMachineTest, PricesClimbThroughTheDayAndStartOverTheNextDay) {
    game.LaunchEmpty();
    const std::vector<int> prices{3, 5, 8};
    // The list wraps: the fourth spin costs 3 again. The four records take the day's count from 1
    // to 5, so the current price is then 5 and the one after it 8.
    for (const int price : {3, 5, 8, 3}) {
        EXPECT_EQ(SlotRules::SpinPrice(prices), price);
        SlotRules::RecordSpin(20, price);
    }
    EXPECT_EQ(SlotRules::NextSpinPrice(prices), 8);
    // No call resets the day here. The first question after midnight is already answered for a
    // count of 1, where the spin costs 3 and the next one 5.
    Do("clock 2024-03-07T08:00:00");
    EXPECT_EQ(SlotRules::NextSpinPrice(prices), 5);
    EXPECT_EQ(SlotRules::SpinPrice(prices), 3);
    EXPECT_EQ(Key("TodayStarSpineCount"), 1);
    EXPECT_EQ(SlotRules::TodayStars(), 0) << "yesterday's stars are gone";
}

TEST_F(SlotMachineTest, APrizeGivesCoinsBoostersBeyondTheCapOrMoreFreeTime) {
    game.LaunchEmpty();
    // The free times below are compared to the second, so the clock must not move between reading
    // `now` and paying.
    Do("clock 2024-03-06T10:00:00 frozen");
    const int now = TimeHelper::GetTimeSecond();
    const int coins = Player().GetCoins();
    SlotRules::PayPrize({.name = "gold", .number = 50}, 3);
    EXPECT_EQ(Player().GetCoins(), coins + 150);

    // The digit at the end of the name chooses the stock. The prize is 2 times 2, and 99 grows to
    // 103: this machine does not stop at 99, unlike AddBooster of the spin wheel.
    Store().SetInt("num_boosters_2", 99);
    SlotRules::PayPrize({.name = "bomb2", .number = 2}, 2);
    EXPECT_EQ(Key("num_boosters_2"), 103);

    // One free time has 100 seconds left and the other ended 100 seconds ago. The first becomes
    // 100 + 600 * 2 = 1300 seconds from now. The second drops its past and gets its 600 from now.
    Store().SetInt("InnocentTemp1", now + 100);
    Store().SetInt("InnocentTemp3", now - 100);
    SlotRules::PayPrize({.name = "InnocentTemp1", .number = 600}, 2);
    SlotRules::PayPrize({.name = "InnocentTemp3", .number = 600}, 1);
    EXPECT_EQ(Key("InnocentTemp1"), now + 1300) << "a free time that still runs is extended";
    EXPECT_EQ(Key("InnocentTemp3"), now + 600) << "one that has ended starts again now";

    SlotRules::PayPrize({.name = "Innocent", .number = 600}, 1);
    SlotRules::PayPrize({.name = "ruby", .number = 600}, 1);
    // Boosters 1 and 3 were given free time above, so only 0 and 2 can show that the two odd names
    // left no trace.
    for (const int booster : {0, 2})
        EXPECT_EQ(Key(fmt::format("InnocentTemp{}", booster)), 0) << "a prize without a booster gives nothing";
}

TEST_F(SlotMachineTest, TheMachineIsHiddenBehindItsGate) {
    Do("tune slotUnlock 360000");
    LaunchIntoHub(40);
    EXPECT_FALSE(Shown("SlotMachine"));
    // The gate is read against the player's level: 39 lets level 40 in, and 360000 keeps it out.
    Do("quit; tune slotUnlock 39");
    LaunchIntoHub(40);
    EXPECT_TRUE(Shown("SlotMachine"));
}

TEST_F(SlotMachineTest, ASpinStopsOnTheResultThatItStoredAndItsPrizeIsClaimedOnce) {
    StarsToday(9);
    LaunchIntoHub(40);
    EXPECT_TRUE(Shown("SlotReady")) << "the entry shows that a spin can be paid";
    OpenMachine();
    EXPECT_THAT(Texts(), IsSupersetOf({"Today's stars", "9", "3", "Next spin: 5"}));
    EXPECT_THAT(EventNames("analytics"), Contains("Click_Cash_Out"));
    // The opening has raised events of its own. Dropping them makes sure that the ones checked
    // below come from the spin.
    ClearEvents();
    Spin();
    EXPECT_EQ(StarsLeft(), 6);
    EXPECT_EQ(Key("TodayStarSpineCount"), 2);
    // The draw is random, so the test reads it back from the store while the reels still run and
    // measures the later steps against it. Read after the claim, it would be gone.
    const auto draw = SlotRules::PendingDraw(Config().slotAwards);
    ASSERT_TRUE(draw);
    EXPECT_THAT(EventNames("analytics"), IsSupersetOf({"Click_Cash_Out_Start"}));
    EXPECT_THAT(EventNames("sound"), IsSupersetOf({"39", "40"}));
    EXPECT_THAT(Texts(), IsSupersetOf({"6", "5", "Next spin: 8"}));
    EXPECT_FALSE(FindObject("SlotClose")->Get<Control>()->interactable) << "the machine stays open while it runs";
    EXPECT_LT(FindObject("SlotSpin")->Alpha(), 1) << "the Spin button is dimmed while it runs";

    Do(fmt::format("wait {}", kSpinSeconds));
    for (int reel = 0; reel < 3; ++reel) {
        const Ref<Object> strip = FindObject(fmt::format("SlotStrip{}", reel + 1));
        // A strip rests shifted down by one eighth of its height for each symbol: at a height of
        // 800, symbol 3 stands at -300.
        EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -strip->Size().y * static_cast<float>(draw->reels[reel]) / 8)
            << "reel " << reel;
    }
    EXPECT_EQ(FindObject("SlotFrame")->AnchoredPosition(),
              SlotRules::TrackPoint({-280, 280}, SlotRules::CellDistance(draw->cell)));
    const SpinAwardItem& cell = Config().slotAwards.item[draw->cell];
    const int multiplier = SlotRules::Multiplier(Config().slotAwards.scale, draw->reels);
    EXPECT_TRUE(Shown("SlotAward"));
    EXPECT_THAT(Texts(), Contains(SlotRules::PrizeLabel(cell, multiplier)));
    EXPECT_THAT(EventNames("sound"), Contains("42"));

    const int coins = Player().GetCoins();
    // Taken before the claim, which is what pays. The last character of a name such as "bomb2"
    // gives the booster's number. For "gold" it would give 'd' - '0' = 52, hence the way round it
    // for coins.
    const int stock = SlotRules::IsCoins(cell) ? 0 : Key(fmt::format("num_boosters_{}", cell.name.back() - '0'));
    const Ref<Control> claim = FindObject("SlotClaim")->Get<Control>();
    // Two presses with no frame between them: the second finds the prize already taken and must
    // add nothing.
    claim->onClick.Emit();
    claim->onClick.Emit();
    Do("wait 1");
    EXPECT_FALSE(Shown("SlotAward"));
    EXPECT_EQ(Key("SlotAwardKey"), -1);
    EXPECT_EQ(FindObject("SlotSpin")->Alpha(), 1);
    if (SlotRules::IsCoins(cell)) {
        EXPECT_EQ(Player().GetCoins(), coins + cell.number * multiplier);
    } else if (cell.name.starts_with("bomb")) {
        EXPECT_EQ(Key(fmt::format("num_boosters_{}", cell.name.back() - '0')), stock + cell.number * multiplier);
    }
}

TEST_F(SlotMachineTest, TooFewStarsShowOnlyATipThatGoesAfterTwoSeconds) {
    // One star short of the first price of 3.
    StarsToday(2);
    LaunchIntoHub(40);
    EXPECT_FALSE(Shown("SlotReady"));
    OpenMachine();
    Spin();
    EXPECT_TRUE(Shown("SlotLack"));
    EXPECT_EQ(StarsLeft(), 2);
    // The defaults let a key that was never written pass as well: a refused spin may leave the
    // count and the prize untouched instead of storing their starting values.
    EXPECT_EQ(Key("TodayStarSpineCount", 1), 1);
    EXPECT_EQ(Key("SlotAwardKey", -1), -1);
    Do("wait 2");
    EXPECT_FALSE(Shown("SlotLack"));
}

TEST_F(SlotMachineTest, ThreeSevensPayAHundredTimesAndTheJackpotSounds) {
    EverySpinGives(0, 20);
    // Exactly the first price, so a spin may use up the last star. The prize is 20 * 100 = 2000
    // coins.
    StarsToday(3);
    LaunchIntoHub(40);
    OpenMachine();
    ClearEvents();
    Spin();
    Do(fmt::format("wait {}", kSpinSeconds));
    EXPECT_THAT(Texts(), IsSupersetOf({"Reward x 100", "x100", "2000"}));
    EXPECT_THAT(EventNames("sound"), Contains("41"));
    const int coins = Player().GetCoins();
    Do("tap SlotClaim; wait 0.5");
    EXPECT_EQ(Player().GetCoins(), coins + 2000);
}

TEST_F(SlotMachineTest, AnUnclaimedPrizeWaitsAcrossVisitsAndASecondSpinCannotReplaceIt) {
    EverySpinGives(3, 40);
    StarsToday(20);
    LaunchIntoHub(40);
    OpenMachine();
    Spin();
    // The panel can be closed again once the spin has ended, and closing it neither pays the prize
    // nor drops it.
    Do(fmt::format("wait {}; tap SlotClose; wait 1", kSpinSeconds));
    EXPECT_FALSE(Shown("SlotAward"));
    Do("quit");
    LaunchIntoHub(40);
    EXPECT_TRUE(Shown("SlotAward")) << "the hub opens the machine on its prize";
    EXPECT_THAT(Texts(), IsSupersetOf({"Reward x 6", "240"}));
    // Emitting the signal reaches the handler whatever covers the button, so the refusal has to be
    // in the handler. The stars stay at 20 - 3 = 17.
    FindObject("SlotSpin")->Get<Control>()->onClick.Emit();
    EXPECT_EQ(StarsLeft(), 17) << "no spin while a prize waits";
    const int coins = Player().GetCoins();
    Do("tap SlotClaim; wait 0.5");
    EXPECT_EQ(Player().GetCoins(), coins + 240);
}

// Each spin and each claim is stored in the frame of its tap: a kill before that frame's end leaves it undone.
TEST_F(SlotMachineTest, KillingTheGameAnywhereInASpinOrAClaimNeitherLosesNorDoublesIt) {
    EverySpinGives(5, 30);
    // There are up to 21 rounds and the stars are not refilled, so the supply has to last for the
    // rising prices.
    StarsToday(500);
    LaunchIntoHub(40);
    std::array<int, 4> outcomes{};  // not spun, spun, not claimed, claimed
    // The kill moves on by 23 frames a round, from the very frame of the tap to 460 frames, about
    // 7.7 seconds, after it.
    for (int frames = 0; frames < 480; frames += 23) {
        const int stars = StarsLeft();
        // Read before the tap, because a stored spin also moves the count and with it the price.
        const int price = SlotRules::SpinPrice(Config().slotAwards.m_needStar);
        OpenMachine();
        if (!Shown("SlotAward")) Do(fmt::format("tap SlotSpin; wait {}; kill", frames / 60.0));
        LaunchIntoHub(40);
        // The stored key alone decides whether the spin took place. The stars, the prize on screen
        // and later the coins must then agree with it.
        const bool spun = Key("SlotAwardKey", -1) != -1;
        ++outcomes.at(spun ? 1 : 0);
        EXPECT_EQ(StarsLeft(), spun ? stars - price : stars) << frames;
        if (!spun) continue;
        EXPECT_TRUE(Shown("SlotAward")) << frames;
        const int coins = Player().GetCoins();
        // The claim has its own short delay of 0 to 8 frames: in the round of 253 frames it is 253
        // / 23 % 9 = 2. The prize is three times 30, hence the 90 below.
        Do(fmt::format("tap SlotClaim; wait {}; kill", (frames / 23 % 9) / 60.0));
        LaunchIntoHub(40);
        const bool claimed = Key("SlotAwardKey", -1) == -1;
        ++outcomes.at(claimed ? 3 : 2);
        EXPECT_EQ(Player().GetCoins(), claimed ? coins + 90 : coins) << frames;
        EXPECT_EQ(Shown("SlotAward"), !claimed) << frames;
        // Clears the prize, since the next round can spin only when none waits.
        if (!claimed) Do("tap SlotClaim; wait 0.5");
    }
    // Without this the test would also pass if the kills kept falling on one side of a tap, and
    // the other side would go untried.
    EXPECT_THAT(outcomes, testing::Each(testing::Gt(0))) << "the kills fall on both sides of each tap";
}

TEST_F(SlotMachineTest, AStarWonOnTheMapFliesIntoTheEntry) {
    LaunchIntoHub(40);
    const Vec3 from = FindObject("Place1")->Position();
    EventManager::RaiseEvent(FlyStarToSlot{from});
    const Ref<Object> pool = FindObject("SlotStarPool");
    // The pool keeps its stars as children and switches off those at rest, so the active ones are
    // those in flight.
    const auto flying = [&pool] {
        return std::ranges::count_if(pool->Children(), [](const Ref<Object>& star) { return star->IsActiveSelf(); });
    };
    Do("wait 0.5");
    ASSERT_EQ(flying(), 1);
    const auto stars = pool->Children();
    // Halfway, the star must be nearer to its goal than where it set out. After 1.1 seconds it has
    // landed, and the entry shakes.
    const Vec3 midway = (*std::ranges::find_if(stars, &Object::IsActiveSelf))->Position();
    EXPECT_LT(glm::distance(midway, pool->Position()), glm::distance(from, pool->Position()));
    Do("wait 0.6");
    EXPECT_EQ(flying(), 0) << "the star is back in its pool";
    EXPECT_EQ(FindObject("SlotMachine")->Get<Animator>()->CurrentState(), "shake");
}

TEST_F(SlotMachineTest, TheLessonPointsAtTheEntryThenAtTheSpinButtonAndEndsAtTheSecondPress) {
    LaunchIntoHub(40);
    GuideManager::GetInstanse().slotGuideBoo = true;
    LevelScreen::Current()->ShowSlotGuide();
    Do("wait 1.1");
    EXPECT_TRUE(Shown("AtTheEntry"));
    EXPECT_FALSE(Shown("AtTheSpin"));
    // The entry is lifted to order 5 while the lesson points at it and returns to 3 once it has
    // been pressed.
    EXPECT_EQ(FindObject("SlotMachine")->Get<Sorting>()->order, 5);
    OpenMachine();
    EXPECT_EQ(FindObject("SlotMachine")->Get<Sorting>()->order, 3);
    Do("wait 1");
    EXPECT_TRUE(Shown("AtTheSpin"));
    // The first press only moves the lesson on to the Spin button. The flag stays set until the
    // second press, which need not start a spin.
    EXPECT_TRUE(GuideManager::GetInstanse().slotGuideBoo);
    Do("tap 540 300; wait 0.2");
    EXPECT_FALSE(Shown("SlotGuide"));
    EXPECT_FALSE(GuideManager::GetInstanse().slotGuideBoo);
}

}  // namespace
}  // namespace orbwright
