// The helpers that a player takes into a level from the level-start popup: a hired dragon's assist, and the carry
// items that the die turns into bubbles and shots.
#include "city/carry_items.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/popups/level_goals_popup.h"

namespace orbwright {
namespace {

constexpr int kLevel = 20;
constexpr int kShots = 2;

class LevelHelpers : public PopupGame {
protected:
    // Level 20 is won by its first shot; its plain bubbles lie in one row.
    void Board(std::string_view tiles = R"("R R R R R R R R R R R")") {
        // Given up before, so that no medal banner waits for a tap.
        Do(fmt::format("put hood_key_{} int 2", kLevel));
        // The shipped level is replaced by a small one whose tiles are known, so the tests can
        // count cells exactly. The doubled braces are fmt's escapes for literal JSON braces; the
        // single pairs take the level number, the shot count and the rows.
        WriteAsset(fmt::format("levels/{}.json", kLevel),
                   fmt::format(R"({{"Number": {}, "AvailableColors": ["Red", "Blue"], "ShootTiles": ["RedBubble"],
                                   "NumBubbles": {}, "Legend": {{"#": "Stone"}}, "Tiles": [{}]}})",
                               kLevel, kShots, tiles));
    }
    // The counts belong to item ids 1, 2 and 3 in this order. All three are written each time,
    // zeros included, so a loop that launches the game again starts every round from the same
    // stock.
    void Own(int cube, int balls, int chest) {
        Do(fmt::format("put carryItem_1 int {}; put carryItem_2 int {}; put carryItem_3 int {}", cube, balls, chest));
    }
    // Through the hub's play button and the popup's Play, as a player does.
    void PlayFromHub(std::string_view choices = "") {
        LaunchIntoHub(kLevel);
        Do("tap PlayButton; until popup StartGamePopup; wait 0.5");
        if (!choices.empty()) Do(choices);
        Do("tap OnPlayButtonPressed; until scene GameScreen");
        // The dice roll and what it changes fall into the first seconds of the level, so board,
        // shots and points are read only after this wait.
        Do("wait 12; until ready");
    }
    // Counts the cells of the current grid that hold exactly this tile name, so the result follows
    // every change the helpers make to the board.
    int Count(std::string_view tile) {
        int count = 0;
        for (const Json& row : Do("state")["level"]["grid"].Items()) {
            // IsString is asked first, so a cell that holds no string is passed over and never
            // converted.
            for (const Json& cell : row.Items()) count += cell.IsString() && cell.As<std::string>() == tile ? 1 : 0;
        }
        return count;
    }
};

TEST_F(LevelHelpers, ExtraBallsAloneAddThreeShotsAPointAndLeaveTheBoard) {
    Board();
    Own(0, 4, 0);
    PlayFromHub();
    // The roll is random, so the expected numbers are worked out from the points actually thrown:
    // with 2 points the level starts with 2 + 3 * 2 = 8 shots.
    const int points = TempData().DicePoints;
    ASSERT_GE(points, 1);
    ASSERT_LE(points, 3);  // alone, the extra balls roll at most three
    EXPECT_EQ(OfLevel("shots"), kShots + 3 * points);
    EXPECT_EQ(Count("RedBubble"), 11);
    EXPECT_EQ(OfLevel("lock"), 0);
}

TEST_F(LevelHelpers, TheCubeAndTheChestTurnPlainBubblesIntoSpecials) {
    // One row of 11 red and one of 10 blue bubbles give 21 plain ones to draw from.
    Board(R"("R R R R R R R R R R R", "B B B B B B B B B B")");
    Own(4, 0, 4);
    PlayFromHub();
    const int points = TempData().DicePoints;
    ASSERT_GE(points, 1);
    EXPECT_EQ(Count("ColorBomb"), points);
    // Which special the chest makes varies, so all six kinds are added up. A roll of 3 gives 3
    // bombs and 3 chest specials, and 21 - 6 = 15 plain bubbles remain; a cell used by both
    // helpers would break that sum.
    const int chest = Count("Horse") + Count("Aircraft") + Count("PaintBlue") + Count("PaintGreen") +
                      Count("PaintRed") + Count("PaintYellow");
    EXPECT_EQ(chest, points);
    EXPECT_EQ(Count("RedBubble") + Count("BlueBubble"), 21 - 2 * points);
    EXPECT_EQ(OfLevel("shots"), kShots);
}

TEST_F(LevelHelpers, WithNoPlainBubbleTheShotsStillComeAndTheLevelStarts) {
    // The legend turns each # into a Stone, so the cube and the chest have nothing to change. The
    // dice must still finish, add the shots and release the lock.
    Board(R"("# # # # # # # # # # #")");
    Own(4, 4, 4);
    PlayFromHub();
    EXPECT_EQ(Count("Stone"), 11);
    EXPECT_EQ(OfLevel("shots"), kShots + 3 * TempData().DicePoints);
    EXPECT_EQ(OfLevel("lock"), 0);
}

TEST_F(LevelHelpers, KillingTheGameAnywhereInTheDiceUsesNothingUp) {
    Board();
    AlreadyRated();
    for (float moment = 0.5F; moment < 9; moment += 1) {
        SCOPED_TRACE(fmt::format("killed {} s into the level", moment));
        // Repeated in every round because the store outlives the kill: a round that used something
        // up must not spoil the next.
        Own(3, 3, 3);
        LaunchIntoHub(kLevel);
        // PlayFromHub would wait until the dice are over, so the way into the level is written out
        // and the kill can fall in the middle of them.
        Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap OnPlayButtonPressed; until scene GameScreen");
        Do(fmt::format("wait {}; kill", moment));
        Do("launch; until scene LevelScreen");
        for (const int item : {1, 2, 3}) EXPECT_EQ(Player().GetCarryItem(item), 3) << item;
        Do("kill");
    }
}

TEST_F(LevelHelpers, ItemsAreUsedUpOnceAndOnlyByAWin) {
    Board();
    AlreadyRated();
    SignedInToday();
    // However the player leaves the win popup, or if the game is killed on it.
    for (const std::string_view leave : {"tap OnCloseButtonPressed", "wait 0.1; kill"}) {
        SCOPED_TRACE(leave);
        Own(0, 4, 2);
        PlayFromHub("tap Carry3; wait 0.5");
        Do("shoot 88; until popup WinPopup; wait 3");
        Do(leave);
        // The first way out leaves the game running and the second has already ended it; after
        // this both go on from a stopped game.
        if (game.IsRunning()) Do("wait 0.5; kill");
        Do("launch; until scene LevelScreen");
        // The chest was owned but not taken: the slot chose it, and the player put it back.
        EXPECT_EQ(Player().GetCarryItem(2), 3);
        // Of 4 extra balls one was used, which leaves the 3 checked above. Using them up again on
        // leaving or at the next launch would leave 2.
        EXPECT_EQ(Player().GetCarryItem(3), 2);
        Do("kill");
    }
}

TEST_F(LevelHelpers, APackIsBoughtWithExactlyItsPrice) {
    Board();
    Own(0, 0, 0);
    // Exactly the price of one pack, so a purchase must bring the balance to zero.
    Do("put num_coins int 150");
    LaunchIntoHub(kLevel);
    Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap Carry1; until popup BuyCarryPopup; wait 0.5");
    // A second press while it closes pays nothing.
    const Ref<BuyCarryPopup> popup = FindObject("BuyCarryPopup")->Get<BuyCarryPopup>();
    // Called directly, without a frame between the two calls, so the popup has no time to close
    // before the second. A pack granted twice would show as 6 items.
    popup->OnBuyBtn();
    popup->OnBuyBtn();
    Do("wait 1");
    EXPECT_EQ(Player().GetCarryItem(1), 3);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(LevelHelpers, KillingTheGameAnywhereInAPurchaseKeepsThePriceAndThePackTogether) {
    Board();
    for (float moment = 0; moment < 1.2F; moment += 0.1F) {
        SCOPED_TRACE(fmt::format("killed {} s after the press", moment));
        Own(0, 0, 0);
        Do("put num_coins int 150");
        SignedInToday();
        LaunchIntoHub(kLevel);
        Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap Carry1; until popup BuyCarryPopup; wait 0.5");
        Do(fmt::format("tap OnBuyBtn; wait {}; kill", moment));
        Do("launch; until scene LevelScreen");
        // Either outcome is right at any moment, as long as both halves agree: 3 items and no
        // coins, or no items and all 150 coins.
        const bool bought = Player().GetCarryItem(1) > 0;
        EXPECT_EQ(Player().GetCarryItem(1), bought ? 3 : 0);
        EXPECT_EQ(Coins(), bought ? 0 : 150);
        Do("kill");
    }
}

// One dragon slot with the trace by which its assist is recognised. The words yellow and shots
// select a count of bubbles or of shots; any other text is the name of an object that must be
// active.
struct Assist {
    int slot;
    std::string_view shown;  // what the assist leaves on the level
};

TEST_F(LevelHelpers, EachHiredDragonPlaysItsOwnAssist) {
    for (const auto& [slot, shown] :
         {Assist{0, "EnergyOrbParticles"}, Assist{1, "yellow"}, Assist{2, "RocketFull"}, Assist{3, "shots"}}) {
        // Every bubble starts red, so a yellow one can only come from the assist.
        Board(R"("R R R R R R R R R R R", "R R R R R R R R R R", "R R R R R R R R R R R")");
        Own(0, 0, 0);
        Do(fmt::format("put dragon_open_{0} int 2; put dragon_buy_time_{0} int 999999999", slot));
        PlayFromHub();
        if (shown == "yellow") {
            EXPECT_GT(Count("YellowBubble"), 0);
        } else if (shown == "shots") {
            // The level's own 2 shots and 8 from the assist make 10.
            EXPECT_EQ(OfLevel("shots"), kShots + 8);
        } else {
            EXPECT_TRUE(FindObject(shown)->IsActive()) << shown;
        }
        // The hire is ended before the next round, because only one may run at a time and the next
        // slot must be the one that helps.
        Do(fmt::format("quit; put dragon_buy_time_{} int 0", slot));
    }
}

TEST_F(LevelHelpers, TheDragonShowsUpOnlyOnceTheGoalsHaveSlidAway) {
    Board();
    Own(0, 0, 0);
    Do("put dragon_open_0 int 2; put dragon_buy_time_0 int 999999999");
    LaunchIntoHub(kLevel);
    Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap OnPlayButtonPressed; until scene GameScreen");
    Do("until popup LevelGoalsPopup");
    const auto goalsShown = [] { return !FindComponents<LevelGoalsPopup>().empty(); };
    // Stepped frame by frame, so that the check on the goals falls on the very first frame in
    // which the dragon exists. The limit of 900 frames turns a dragon that never comes into a
    // failed assertion instead of an endless loop.
    for (int frame = 0; frame < 900 && !FindObject("LevelRed"); ++frame) game.Step();
    ASSERT_TRUE(FindObject("LevelRed"));
    EXPECT_FALSE(goalsShown());
    Do("wait 6; until ready");
    EXPECT_TRUE(FindObject("EnergyOrbParticles")->IsActive());
}

TEST_F(LevelHelpers, AHireCostsItsPriceOrAnAdAndOnlyOneRunsAtATime) {
    // The ads are set to succeed. The first hire goes through with all 299 coins left, so it was
    // paid by the ad.
    Do("put dragon_open_0 int 2; put dragon_open_1 int 2; put num_coins int 299; ads ok");
    SignedInToday();
    LaunchIntoHub(kLevel);
    Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap Hire; wait 4");
    EXPECT_EQ(Coins(), 299);
    EXPECT_GT(Store().GetInt("dragon_buy_time_0"), 0);
    Do("tap OnNextBtn; wait 0.5; tap Hire; wait 0.5");
    // The first hire is still running, so the second tap stores nothing and only brings up the
    // tip.
    EXPECT_EQ(Store().GetInt("dragon_buy_time_1"), 0);
    EXPECT_TRUE(FindObject("HaveTip")->IsActive());
}

TEST_F(LevelHelpers, OwnedDragonsStandOnePageAfterAnotherWhateverSlotsTheyHold) {
    // The second slot's egg waits while the third dragon, hired, is built.
    Do("put dragon_open_0 int 2; put dragon_open_1 int 1; put dragon_open_2 int 2; put dragon_buy_time_2 int "
       "2000000000");
    LaunchIntoHub(kLevel);
    Do("tap PlayButton; until popup StartGamePopup; wait 0.5");
    const Ref<Object> strip = FindObject("StartGamePopup")->FindDescendant("Strip");
    ASSERT_TRUE(strip);
    // Pages are 667 wide and counted over the hatched dragons only. The egg in slot 1 takes no
    // page, so the dragon of slot 2 stands at 1 * 667 and not at 2 * 667.
    EXPECT_EQ(strip->FindDescendant("DragonGreen")->LocalPosition().x, 667) << "on the second page";
    EXPECT_EQ(strip->LocalPosition().x, -667) << "showing the hired one";
    Do("tap OnLastBtn; wait 0.5");
    EXPECT_EQ(strip->LocalPosition().x, 0);
}

}  // namespace
}  // namespace orbwright
