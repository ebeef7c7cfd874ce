/*
 * Wins levels and checks that the goal box and the surprise box each pay once, even when the game
 * is killed around the claim. Win plays a level up to its WinPopup; a goal box then opens over
 * that popup, while a surprise box opens on the map. Coins and the marks for boxes already paid
 * live in the stored profile, which survives a kill, so the tests compare balances across
 * launches. Tests that loop put these keys back before each pass, since the last pass has changed
 * them.
 */
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "levelscreen/popups/win_popup.h"

namespace orbwright {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Boxes : public PopupGame {
protected:
    Boxes() {
        AlreadyRated();
        // The plain level that stands in for the last of the cycle is no boss, and pays no boss's coins.
        WriteAsset("config/BeatBossLevelConfiguration.json", R"({"_levelArr": []})");
    }

    // Cycles are five levels long: 7 is the first place of this one and 11 the fifth, and 12
    // starts the next.
    static constexpr int kLastOfCycle = 11;
    // The player starts from 200 coins and the box adds 30, 40 or 50. Two boxes would give at
    // least 260, so a double payment cannot pass.
    static auto HoldsOneGoalBox() { return AnyOf(230, 240, 250); }

    void Win(int level, int nextLevel = 0) {
        WriteWinnable(level);
        Enter(level, nextLevel);
        ShootAndWaitFor("WinPopup");
    }

    // Before the box is claimed, in the frame of the claim, and on through its show.
    static constexpr std::array kMomentsOfAClaim{
        "state", "until popup GoalBoxPopup", "until popup GoalBoxPopup; tap OnNextBtn",
        "until popup GoalBoxPopup; tap OnNextBtn; wait 1", "until popup GoalBoxPopup; tap OnNextBtn; wait 3"};

    // The map has two chances to pay what is owed, and must take only one.
    int CoinsAfterAKill() {
        for (int run = 0; run < 2; ++run) Do("kill; launch; until scene LevelScreen; wait 3");
        const int coins = Coins();
        Do("quit");
        return coins;
    }
};

TEST_F(Boxes, TheLastWinOfACycleOpensTheGoalBoxBeforeThePlayerCanLeave) {
    Do("put hood_key_11 int 2");
    Win(kLastOfCycle);
    Do("wait 0.4");
    EXPECT_THAT(Texts(), Contains("5/5"));
    // Called directly while the box is still due: the way to the map must not skip it.
    FindComponent<WinPopup>()->OnMapButtonPressed();
    Do("until popup GoalBoxPopup");
    // The coins are in the profile as soon as the box opens, before the claim is tapped.
    const int paid = Coins();
    EXPECT_THAT(paid, HoldsOneGoalBox());

    Do("tap OnNextBtn");
    // A second claim right after the tap. The balance at the end must still equal what was paid at
    // opening.
    FindComponent<GoalBoxPopup>()->OnNextBtn();
    Do("wait 3");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
    EXPECT_THAT(Texts(), Contains(std::to_string(paid)));
    Do("tap OnCloseButtonPressed; until scene LevelScreen; wait 1");
    EXPECT_EQ(Coins(), paid);
}

TEST_F(Boxes, AGoalBoxPaysOnceWheneverTheGameIsKilled) {
    for (const char* moment : kMomentsOfAClaim) {
        // The paid mark and the debt are cleared along with the coins; otherwise a later pass
        // would find the box of level 11 already taken.
        Do("put num_coins int 200; put Level_GoalBox_IsGet_11 int 0; put Level_GoalBox_Owed int 0");
        Win(kLastOfCycle);
        Do(moment);
        EXPECT_THAT(CoinsAfterAKill(), HoldsOneGoalBox()) << moment;
    }
}

TEST_F(Boxes, ASurpriseBoxPaysOnceWheneverTheGameIsKilled) {
    for (const char* moment : kMomentsOfAClaim) {
        Do("put num_coins int 200; put Level_SurpriseBox_IsGet_19 int 0");
        Win(19);
        // The surprise box waits on the map, so the win has to be closed before the moments of the
        // claim can be played.
        Do("tap OnCloseButtonPressed; until scene LevelScreen");
        Do(moment);
        EXPECT_THAT(CoinsAfterAKill(), AnyOf(220, 230, 240)) << moment;
    }
}

TEST_F(Boxes, AGoalBoxAndARequestForARatingCanBothBeAnswered) {
    // Brings the request for a rating back for this test, so that it comes up together with the
    // box.
    Do("put google_rate_Key int 0");
    Win(kLastOfCycle);
    Do("until popup GoalBoxPopup; wait 2; tap SetClose; tap OnNextBtn; wait 4");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

TEST_F(Boxes, TheBarShowsTheFurthestLevelsPlaceAndOnlyACompletedCycleOpensABox) {
    struct Case {
        int level;
        int nextLevel;
        const char* tip;
    };
    // The place counts levels completed. With 14 next, 13 is the last one done, the second of its
    // cycle, hence "2/5". With 12 next the cycle up to 11 is full, but a replay of 8 did not
    // complete it and opens no box.
    for (const auto& [level, nextLevel, tip] : {Case{7, 7, "1/5"}, {12, 12, "1/5"}, {11, 14, "2/5"}, {8, 12, "5/5"}}) {
        Win(level, nextLevel);
        Do("wait 4");
        EXPECT_THAT(Texts(), Contains(tip)) << level;
        EXPECT_FALSE(FindComponent<GoalBoxPopup>()) << level;
        Do("quit");
    }
}

TEST_F(Boxes, ASurpriseBoxPaysOnceAndTheGreetingFollowsEvenWithItsButtonOffTheMap) {
    // Level 19 is owed to a player at 20, while 119 lies far beyond one at 5, whose map has no
    // button for it.
    for (const int level : {19, 119}) {
        Do(fmt::format("put num_coins int 200; put Level_SurpriseBox_OpenList string {}", level));
        LaunchIntoHub(level == 19 ? 20 : 5);
        Do("until popup GoalBoxPopup");
        const int paid = Coins();
        EXPECT_THAT(paid, AnyOf(220, 230, 240));
        EXPECT_TRUE(PlayerModel::IsSurpriseBoxGet(level));
        Do("tap OnNextBtn; wait 3");
        EXPECT_FALSE(FindComponent<GoalBoxPopup>());
        // The blocker must be gone as well, or the map would stay closed to the player.
        EXPECT_FALSE(FindObject("MapBlocker"));
        EXPECT_FALSE(Popups().empty());
        Do("kill; launch; until scene LevelScreen; wait 1");
        EXPECT_EQ(Coins(), paid);
        Do("quit");
    }
}

TEST_F(Boxes, EveryLineReachesTheProfileShownOrNot) {
    LaunchIntoHub();
    const int carried = Player().GetCarryItem(2);
    const int boosters = Store().GetInt("num_boosters_1");
    BaseScreen::CurBaseScreen()->OpenPopup<GoalBoxPopup>(GoalBoxPopup::kPath, [](GoalBoxPopup& popup) {
        popup.boxType = BoxType::WoodBox;
        // The same booster is listed twice on purpose: 1 and 2 add up to the 3 expected in the
        // store and shown as "x3".
        popup.Grant({.item = {{"num_boosters_1", 1}, {"num_coins", 7}, {"num_boosters_1", 2}, {"carryItem_2", 5}}});
    });
    EXPECT_EQ(Player().GetCoins(), 207);
    EXPECT_EQ(Player().GetCarryItem(2), carried + 5);
    EXPECT_EQ(Store().GetInt("num_boosters_1"), boosters + 3);

    Do("wait 1.5");
    EXPECT_THAT(Texts(), Contains("x3"));
    // The profile already holds the 5 new items, but the screen keeps the old number until the box
    // is claimed.
    EXPECT_THAT(Texts(), Contains(std::to_string(carried)));
    Do("tap OnNextBtn; wait 0.7");
    EXPECT_THAT(Texts(), Contains(std::to_string(carried + 5)));
    Do("wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Boxes, AnEventWinLeavesTheMainLevelsHoodMarkAndGoalBoxAlone) {
    WriteWinnable(kLastOfCycle);
    Enter(kLastOfCycle);
    // Set once level 11 is running, so its win counts as the event's. The number is the one whose
    // ordinary win opens a goal box, which would expose a mix-up.
    TempData().EnterThanksLevel = true;
    ShootAndWaitFor("StartThanksGamePopup");
    Do("wait 3");
    EXPECT_EQ(HoodOf(kLastOfCycle), 0);
    EXPECT_EQ(TempData().FirstGitLevel, 0);
    EXPECT_FALSE(PlayerModel::IsGoalBoxGet(kLastOfCycle));
}

}  // namespace
}  // namespace orbwright
