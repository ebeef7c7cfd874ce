/*
 * Drives the streak manager directly and through won and lost levels, to check when the streak,
 * its milestones and the run's coins are reset. The manager is one shared instance, so the tests
 * read its state straight after each step.
 */
#include "game/levelscreen/popup_game.h"
#include "levelscreen/sccessive_vctory_manager.h"

namespace orbwright {
namespace {

using testing::Contains;

class WinStreak : public PopupGame {
protected:
    static SccessiveVctoryManager& Streak() { return SccessiveVctoryManager::GetInstanse(); }
};

TEST_F(WinStreak, MilestonesOutlastALossButNotTheDay) {
    // Freezing the clock makes the countdown exact: midnight less 23:00:05 is 0:59:55.
    Do("clock 2024-03-06T23:00:05 frozen");
    LaunchIntoHub();
    EXPECT_EQ(Streak().getNowToNextDay12AM(), "0:59:55");
    Streak().SetSccessiveVctory(12);
    Streak().SetSccessiveVctory(0);
    Streak().SetSccessiveVctory(5);
    // The 12 passed the milestone at 10, which stays although the streak fell to 0 and is now 5.
    EXPECT_EQ(Streak().isComplete, 10);
    EXPECT_EQ(Streak().effectLevel, 30);
    EXPECT_TRUE(Streak().GetIsClaim());

    Do("clock 2024-03-07T00:00:01 frozen");
    EXPECT_EQ(Streak().GetSccessiveVctory(), 0);
    EXPECT_FALSE(Streak().GetIsClaim());
}

TEST_F(WinStreak, OnlyANewLevelAddsToItAndALossEndsIt) {
    WriteWinnable(30);
    Enter(30);
    // The second pass wins level 30 again, so the count must stay at 1.
    for (int run = 0; run < 2; ++run) {
        Do("level 30");
        ShootAndWaitFor("WinPopup");
        Do("wait 0.4");
        EXPECT_THAT(Texts(), Contains("winning streak 1 level"));
    }
    Do("level 30; until ready; open LosePopup");
    EXPECT_EQ(Streak().GetSccessiveVctory(), 0);
}

TEST_F(WinStreak, CoinsGatheredInOneRunDoNotReachTheNext) {
    Enter(4);
    Streak().inCoinNum = 6;
    Do("level 4; until ready");
    EXPECT_EQ(Streak().inCoinNum, 0);
}

}  // namespace
}  // namespace orbwright
