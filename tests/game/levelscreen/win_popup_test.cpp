/*
 * Plays levels to a win, or opens the win popup directly with chosen star counts, and checks what
 * is stored, paid and loaded next. The played route needs its level written before Enter reads it.
 * Sounds and scene loads come from an event log, which is cleared before the step under test.
 */
#include "levelscreen/popups/win_popup.h"

#include "framework/popups/base_screen.h"
#include "framework/stored/daily_records.h"
#include "game/levelscreen/popup_game.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Winning : public PopupGame {
protected:
    Winning() { AlreadyRated(); }

    // The setup callback captures these parameters by reference, so OpenPopup has to run it before
    // Open returns.
    static Ref<WinPopup> Open(int stars, int oldStar, int level, bool firstWin) {
        return BaseScreen::CurBaseScreen()->OpenPopup<WinPopup>(
            "Popups/WinPopup", [&](WinPopup& popup) { popup.SetStars(stars, oldStar, level, firstWin); });
    }
};

TEST_F(Winning, AnEarlyWinEarnsTheHoodMarkAndLeadsStraightOnWhateverElseIsPressed) {
    WriteWinnable(4);
    Enter(4);
    ShootAndWaitFor("WinPopup");
    const Ref<WinPopup> popup = FindComponent<WinPopup>();
    ClearEvents();
    popup->onClosePop();
    Do("wait 1.3");
    EXPECT_EQ(HoodOf(4), 1);
    EXPECT_THAT(EventNames("sound"), Contains("uifeedback2"));
    ASSERT_THAT(Popups(), ElementsAre("WinPopup")) << "nothing leaves before the mark has landed";

    // Three presses in a row must still give one scene load, so a later press may not replace or
    // repeat the first.
    popup->onClosePop();
    popup->OnMapButtonPressed();
    popup->OnReplayButtonPressed();
    Do("wait 2; until ready");
    EXPECT_THAT(EventNames("scene"), ElementsAre("GameScreen"));
    EXPECT_EQ(OfLevel("number"), 5);
}

TEST_F(Winning, LaterLevelsAndOldOnesLeadToTheMap) {
    // The pairs are the level played and the next level: 9 is the newest one, 4 is an old one with
    // progress at 8.
    for (const auto& [level, nextLevel] : {std::pair{9, 9}, {4, 8}}) {
        WriteWinnable(level);
        Do(fmt::format("put hood_key_{} int 2", level));
        Enter(level, nextLevel);
        ShootAndWaitFor("WinPopup");
        Do("tap OnCloseButtonPressed; until scene LevelScreen");
        EXPECT_EQ(HoodOf(level), 2) << "a level that was given up earns no mark";
        Do("quit");
    }
}

TEST_F(Winning, OnlyGainedStarsFlyInAndCountForTheDay) {
    Enter(4);
    // Two stars against an old one: star 1 is gold at once, star 2 starts transparent, star 3
    // stays off, and the day gains 2 - 1 = 1.
    const Ref<WinPopup> popup = Open(2, 1, 4, false);
    const auto gold = [&](int star) {
        return popup->Self().FindDescendant(fmt::format("Star{}", star))->Find("Earned/Gold");
    };
    EXPECT_EQ(gold(1)->Alpha(), 1);
    EXPECT_EQ(gold(2)->Alpha(), 0);
    EXPECT_FALSE(gold(3)->IsActive());
    Do("wait 1.5");
    EXPECT_EQ(gold(2)->Alpha(), 1);
    EXPECT_EQ(LocalDB::GetTodayStar(), 1);

    ClearEvents();
    Do("tap OnReplayButtonPressed; wait 1; until ready");
    EXPECT_THAT(EventNames("scene"), ElementsAre("GameScreen"));
    EXPECT_EQ(OfLevel("number"), 4);
}

TEST_F(Winning, ABossLevelPaysOnItsFirstWinOnlyEvenWithNoStar) {
    WriteWinnable(12, R"("Type": "Boss", "Goals": [{"Kind": "BeatBossGoal", "Amount": 1}],)");
    WriteAsset("config/BeatBossLevelConfiguration.json", R"({"_levelArr": [12]})");
    Enter(4);
    Open(0, 0, 12, true);
    Do("wait 3");
    // The starting 200 coins plus 100 for the boss.
    EXPECT_EQ(Coins(), 300);
    EXPECT_THAT(Texts(), Contains("+100"));
    Open(0, 0, 12, false);
    EXPECT_EQ(Coins(), 300);
}

}  // namespace
}  // namespace orbwright
