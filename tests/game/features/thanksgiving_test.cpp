/*
 * Checks a seasonal event of five daily levels, first its plain rules and then the event as it is
 * played in the hub. Winning a level raises next_level_thanks, and the event popup then shows the
 * new puzzle piece and, after levels 3 and 5, opens a gift box with coins. The wins also lower the
 * price of a pack that is sold in the hub. Wins, greetings, boxes and purchases live in the store,
 * so Prepare can build a given day before a launch. The kill tests end the game at many moments
 * and compare the store with the coins.
 */
#include "features/thanksgiving/thanks_rules.h"
#include "game/levelscreen/popup_game.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(ThanksRules, TheBadgeFollowsTheDiscount) {
    // Discounts of 10, 40 and 70 have badges of their own; 100 and a value outside the steps, such
    // as 55, use badge 0.
    for (const auto& [discount, badge] : {std::pair{10, 3}, {40, 2}, {70, 1}, {100, 0}, {55, 0}}) {
        EXPECT_EQ(ThanksRules::BadgeIndex(discount), badge) << discount;
    }
}

TEST(ThanksRules, ThePackCostsItsShareOfTheFullPriceRoundedDown) {
    // The discount is the share that is still paid: 40 percent of 4.99 is 1.996, cut to 1.99 and
    // not rounded to 2.00. The currency sign is kept and two decimals are written, so €12.5
    // becomes €5.00. A price without a number comes back unchanged.
    const struct {
        std::string_view full;
        int discount;
        std::string_view price;
    } cases[]{{"$4.99", 100, "$4.99"}, {"$4.99", 70, "$3.49"}, {"$4.99", 40, "$1.99"},
              {"$4.99", 10, "$0.49"},  {"€12.5", 40, "€5.00"}, {"free", 40, "free"}};
    for (const auto& each : cases) EXPECT_EQ(ThanksRules::PriceAt(each.full, each.discount), each.price) << each.full;
}

TEST(ThanksRules, TheDaysWinsDecideWhatCanBePlayedAndWhatPulses) {
    // The arguments are the level and the day's wins. A level can be played if it is at most one
    // beyond the wins, so won levels stay open. With all five won, the pulse stays on level 5
    // because there is no sixth.
    EXPECT_TRUE(ThanksRules::IsPlayable(1, 0));
    EXPECT_FALSE(ThanksRules::IsPlayable(2, 0));
    EXPECT_TRUE(ThanksRules::IsPlayable(3, 2));
    EXPECT_TRUE(ThanksRules::IsPlayable(1, 5));
    for (const auto& [won, pulsing] : {std::pair{0, 1}, {2, 3}, {4, 5}, {5, 5}}) {
        EXPECT_EQ(ThanksRules::PulsingLevel(won), pulsing) << won;
    }
}

class ThanksgivingTest : public PopupGame {
protected:
    // The amounts the game is expected to pay out. They have to be changed together with the gift
    // boxes and the pack.
    static constexpr int kBoxCoins3 = 50;
    static constexpr int kBoxCoins5 = 100;
    static constexpr int kPackCoins = 3000;

    void SetUp() override {
        // Has to agree with `today`: the years 2022 to 2025 have 1461 days and 328 more lead to 25
        // November, which makes 1789, with 2022-01-01 as day 0.
        Do("clock 2026-11-25T10:00:00");
        SignedInToday();
        AlreadyRated();
    }
    // A player of the main track at level 30 who has won `won` of today's event levels and seen today's greetings.
    void Prepare(int won, int coins = 1000) {
        // Equal counters mean that the popup has no new piece to show. A test that wants the win
        // played out sets before_level_thanks one lower afterwards.
        Do(fmt::format("put next_level_thanks int {0}; put before_level_thanks int {0}; put num_coins int {1}", won,
                       coins));
        // With these keys on today, the launch neither starts the day over, which would wipe the
        // prepared wins, nor opens a greeting by itself.
        for (const std::string_view key : {"thanks_reset_day", "thanks_open_enter_day", "thanks_open_start_day"})
            Do(fmt::format("put {} int {}", key, today));
    }
    void OpenEvent() { Do("tap OnButtonClick; until popup ThanksPopup"); }
    int Stored(std::string_view key) { return Store().GetInt(key); }
    // The map has level buttons of its own.
    static std::string OnTrack(std::string_view path) { return fmt::format("Track/Levels/{}", path); }

    // The day number of that date, counted from 2022-01-01.
    static constexpr int today = 1789;
};

TEST_F(ThanksgivingTest, TheFiveLevelsArePlayedInOrderWithTheirPiecesDiscountsAndBoxesAndStartOverTheNextDay) {
    for (int level = 1; level <= 5; ++level) WriteWinnable(level, "", fmt::format("Thanks{}", level));
    Prepare(0);
    // Undoes one of the greetings that Prepare marked as seen, so the first visit offers level 1
    // without a tap.
    Do(fmt::format("put thanks_open_start_day int 0"));
    LaunchIntoHub(30);
    // What the pack's plate shows after each win: the price drops after levels 1, 3 and 5.
    const std::array<std::string, 5> discounts{"70%", "70%", "40%", "40%", "10%"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        OpenEvent();
        // The day's first visit offers the next level by itself; after that the track's button does.
        if (level > 1) Do(fmt::format("wait 1.2; tap Level{}", level));
        Do("until popup StartThanksGamePopup; wait 0.5; tap OnPlayButtonPressed; until scene GameScreen; autoplay");
        // The result comes up in the same popup that started the level. The text on its button
        // tells the two apart.
        Do("until popup StartThanksGamePopup; wait 0.5");
        EXPECT_THAT(Texts(), Contains("Next"));
        // The result's close button leads to the hub as well as its Next button.
        Do(level == 2 ? "tap onClosePop" : "tap OnPlayButtonPressed");
        Do("until scene LevelScreen; until popup ThanksPopup");
        EXPECT_EQ(Stored("next_level_thanks"), level);
        EXPECT_EQ(Stored("before_level_thanks"), level) << "the piece is the popup's to show";
        // Read before the popup has had time to open a box, so that the comparison below catches
        // the box's coins.
        const int coins = Coins();
        Do("wait 4.2");
        EXPECT_TRUE(Shown(fmt::format("Jigsaw/Piece{}", level)));
        if (level == 3 || level == 5) {
            Do("until popup CookingBoxPopup; wait 4; tap OnNextBtn; wait 1");
            EXPECT_EQ(Coins(), coins + (level == 3 ? kBoxCoins3 : kBoxCoins5));
            EXPECT_EQ(Stored(fmt::format("thanks_level_gift_{}", level)), 1);
        } else {
            // Levels without a box get the extra time too, so a late payment would show up in the
            // coins.
            Do("wait 3");
            EXPECT_EQ(Coins(), coins);
        }
        EXPECT_THAT(Popups(), ElementsAre("ThanksPopup"));
        EXPECT_EQ(FindObject("GiftBag/Face/Plate100/Discount")->Get<Text>()->Value(), discounts[level - 1]);
        Do("tap OnCloseBtn; wait 1");
    }
    EXPECT_THAT(EventNames("sound"),
                testing::IsSupersetOf({"41_beilv", "20_1", "FlyBox", "OpenBox", "Sfx_KP_UI_Christmas_gkzsd"}));
    EXPECT_THAT(EventNames("analytics"), testing::IsSupersetOf({"Enter_Thanks_Level", "Pass_Thanks_Level"}));
    // A second visit opens no box again.
    const int coins = Coins();
    OpenEvent();
    Do("wait 8");
    EXPECT_THAT(Popups(), ElementsAre("ThanksPopup"));
    EXPECT_EQ(Coins(), coins);

    // The new day clears the wins, the opened boxes and the stars of the single levels, while the
    // total of stars is kept.
    Do("quit; clock 2026-11-26T10:00:00; launch; until scene LevelScreen");
    EXPECT_EQ(Stored("next_level_thanks"), 0);
    EXPECT_EQ(Stored("thanks_level_gift_3"), 0);
    EXPECT_EQ(Stored("level_stars_thanks_1"), 0);
    EXPECT_GT(Stored("level_stars_thanks_total"), 0);
}

TEST_F(ThanksgivingTest, TheFirstVisitOfADayIsGreetedOnceAndItsButtonLeadsIntoTheEvent) {
    // The player stands one level below the first that has the event; the launch at 22 below is
    // the first to bring the greeting.
    Do(fmt::format("put next_level int 21; launch; until scene LevelScreen; wait 5"));
    EXPECT_FALSE(Shown("Thanksgiving")) << "the event opens after level 21";
    EXPECT_THAT(Popups(), Not(Contains("ThanksEnter")));
    Do("quit");

    LaunchIntoHub(22);
    Do("until popup ThanksEnter; wait 0.5");
    EXPECT_TRUE(Shown("ThanksEnter/Panel/Hand"));
    EXPECT_EQ(Stored("thanks_hand"), 1);
    Do("tap OnGoBtnClick; until popup ThanksPopup");
    EXPECT_EQ(Stored("thanks_open_enter_day"), today);
    // The day's greeting is already stored, and a new launch on the same day must respect it.
    Do("quit; launch; until scene LevelScreen; wait 5");
    EXPECT_THAT(Popups(), Not(Contains("ThanksEnter"))) << "once a day";
}

TEST_F(ThanksgivingTest, TheTrackShowsWhatCanBePlayedAndTheBoxesThatAreOpen) {
    // Four states of the track: nothing won, level 3 next, and five wins with the last box closed
    // or opened. An empty `locked` means that no level is left to lock.
    const struct {
        int won;
        int giftFive;
        std::string pulsing, locked, box;
    } cases[]{{0, 0, "Level1", "Level2", "Level3/Face/BoxIdle"},
              {2, 0, "Level3", "Level4", "Level3/Face/BoxIdle"},
              {5, 0, "Level5", "", "Level5/Face/BoxIdle"},
              {5, 1, "Level5", "", "Level5/Face/BoxOpen"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} won", each.won));
        Prepare(each.won);
        // The box of level 3 counts as opened as soon as level 3 is won, so the popup does not
        // open it during the test. The two stars of level 1 light Star2 and leave Star3 empty.
        Do(fmt::format(
            "put thanks_level_gift_3 int {0}; put thanks_level_gift_5 int {1}; put level_stars_thanks_1 int 2",
            each.won >= 3 ? 1 : 0, each.giftFive));
        LaunchIntoHub(30);
        OpenEvent();
        Do("wait 0.5");
        for (int level = 1; level <= 5; ++level) {
            const std::string button = fmt::format("Level{}", level);
            // Goes through the five buttons so that a second pulsing one would fail as well.
            EXPECT_EQ(Shown(OnTrack(button + "/Face/Next")), button == each.pulsing) << button;
        }
        EXPECT_TRUE(Shown(OnTrack(each.box)));
        EXPECT_FALSE(Shown(OnTrack("Level3/Face/Stars")));
        const Ref<Object> stars = FindObject(OnTrack("Level1/Face/Stars"));
        EXPECT_EQ(stars->FindDescendant("Star2")->Get<Image>()->sprite->name, "star-small");
        EXPECT_EQ(stars->FindDescendant("Star3")->Get<Image>()->sprite->name, "star-empty");
        if (!each.locked.empty()) {
            Do("tap " + each.locked + "; wait 0.3");
            EXPECT_TRUE(Shown(OnTrack(each.locked + "/Face/Locked")));
            EXPECT_THAT(Popups(), ElementsAre("ThanksPopup")) << "a locked level opens nothing";
            Do("wait 2");
            EXPECT_FALSE(Shown(OnTrack(each.locked + "/Face/Locked")));
        }
        Do("quit");
    }
}

TEST_F(ThanksgivingTest, TheLevelStartOpensByItselfOnlyForALevelThatExistsAndNotOverOneThePlayerOpened) {
    Prepare(5);
    // With both boxes already opened, the only thing left that could open by itself is the level
    // start.
    Do("put thanks_open_start_day int 0; put thanks_level_gift_3 int 1; put thanks_level_gift_5 int 1");
    LaunchIntoHub(30);
    OpenEvent();
    Do("wait 2");
    EXPECT_THAT(Popups(), ElementsAre("ThanksPopup")) << "there is no level 6";
    // The key that used to open the box of level 3 again pays nothing.
    Do("key Space; wait 3");
    EXPECT_THAT(Popups(), ElementsAre("ThanksPopup"));
    EXPECT_EQ(Coins(), 1000);
    Do("quit");

    Prepare(0);
    Do("put thanks_open_start_day int 0");
    LaunchIntoHub(30);
    OpenEvent();
    // The tap comes before the popup's own offer is due. Two seconds later there must be one start
    // popup and not two, and the offer still counts as made for the day.
    Do("wait 0.3; tap Level1; wait 2");
    EXPECT_THAT(Popups(), ElementsAre("ThanksPopup", "StartThanksGamePopup"));
    EXPECT_EQ(Stored("thanks_open_start_day"), today);
}

TEST_F(ThanksgivingTest, TheBoxsCoinCounterCountsUpFromTheOldBalanceToTheNew) {
    Prepare(3);
    // Makes the third win look new to the popup, which then opens the box of level 3.
    Do("put before_level_thanks int 2; put thanks_level_gift_3 int 0");
    LaunchIntoHub(30);
    OpenEvent();
    Do("until popup CookingBoxPopup");
    std::vector<int> shown;
    // Steps single frames for about six seconds so that no value of the counter is missed. The
    // counter exists only while the box shows it, and repeated values are dropped.
    for (int frame = 0; frame < 360; ++frame) {
        game.Step();
        const Ref<Object> counter = FindObject("Purse/Face/Coins");
        if (!counter) continue;
        const int value = std::stoi(counter->Get<Text>()->Value());
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1000) << testing::PrintToString(shown);
    // The display may climb but never fall back, which it would do if it jumped to the new balance
    // first and counted afterwards.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), 1000 + kBoxCoins3);
}

TEST_F(ThanksgivingTest, KillingTheGameAnywhereInAGiftBoxNeitherLosesNorDoublesItsCoins) {
    // Seventeen rounds, with the kill from 0 to 1.6 seconds after the box appears. Prepare and the
    // keys below put the coins and the box back to their start.
    for (int frames = 0; frames <= 96; frames += 6) {
        SCOPED_TRACE(fmt::format("killed {} frames into the box", frames));
        Prepare(3);
        Do("put before_level_thanks int 2; put thanks_level_gift_3 int 0");
        LaunchIntoHub(30);
        OpenEvent();
        Do(fmt::format("until popup CookingBoxPopup; wait {}; kill", frames / 60.0));
        LaunchIntoHub(30);
        OpenEvent();
        Do("wait 9");
        // If the box had paid before the kill, only the event popup is up after nine seconds.
        // Otherwise the box has come again and is emptied here. Both ways must end at 1050 coins.
        if (Popups() != std::vector<std::string>{"ThanksPopup"})
            Do("until popup CookingBoxPopup; wait 4; tap OnNextBtn; wait 1");
        EXPECT_EQ(Coins(), 1000 + kBoxCoins3);
        EXPECT_EQ(Stored("thanks_level_gift_3"), 1);
        // The game has to be down before the next round writes its keys, as these are meant for a
        // launch.
        Do("wait 0.1; kill");
    }
}

TEST_F(ThanksgivingTest, KillingTheGameAnywhereInBuyingThePackNeitherLosesNorDoublesIt) {
    int bought = 0;
    for (int frames = 0; frames <= 30; frames += 3) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        Prepare(5);
        // Five wins put the pack at its lowest price, a tenth of $4.99, and thanks_gift_buy10_day
        // records a purchase at that step. Clearing the key offers the pack again in each round.
        Do("put num_boosters_0 int 0; put thanks_gift_buy10_day int 0; purchase ok");
        LaunchIntoHub(30);
        Do("tap OnGiftBtn; until popup ThanksGiftPop; wait 0.5");
        EXPECT_THAT(Texts(), Contains("$0.49"));
        Do(fmt::format("tap OnClickBuy; wait {}; kill", frames / 60.0));
        LaunchIntoHub(30);
        Do("wait 1");
        // The coins decide which side of the purchase the kill fell on. The boosters, the day key
        // and the hub's button must tell the same story, so a pack that was half delivered fails.
        const bool paid = Coins() == 1000 + kPackCoins;
        bought += paid ? 1 : 0;
        EXPECT_TRUE(paid || Coins() == 1000) << Coins();
        EXPECT_EQ(Stored("num_boosters_0"), paid ? 4 : 0);
        EXPECT_EQ(Stored("thanks_gift_buy10_day"), paid ? today : 0);
        EXPECT_EQ(Shown("GiftBag"), !paid) << "bought at its lowest price, the pack is gone for the day";
        Do("kill");
    }
    // At least one kill must fall after the payment; otherwise the rounds would only have tested
    // purchases that never happened.
    EXPECT_GT(bought, 0);
}

}  // namespace
}  // namespace orbwright
