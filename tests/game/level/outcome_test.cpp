/*
 * Small hand-drawn boards are played by scripted commands to pin down when a level counts as won,
 * lost or left, and what each ending does to the score, the store, the sounds and the launcher. A
 * test lays out its board with Play, drives it through Do, and reads the result from the popups,
 * the recorded events or Logic(). The waits carry the meaning: waiting for GameWon stops at the
 * moment of victory, waiting for a popup stops after the show that follows it, and "until ready"
 * stops once the board takes input again.
 */
#include "board_game.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "level/diffculty.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using namespace testing;
using Outcome = BoardGame;

TEST_F(Outcome, TheLastShotIsJudgedOnlyWhenItsEffectsAreOver) {
    // Its wave runs along the row for longer than the wait before the first check.
    Play({.shots = 1,
          .rows = {"RRRRRRRRRRR", ".........R", "RRRRRRRRRRR", "R.........", "RRRRRRRRRRR", ".........R",
                   "RRRRRRRRRRR"}});
    // The 47 reds form one winding chain, joined by a single bubble at alternating ends, and the
    // shot strikes the end farthest from row 0. The whole chain has to burst before the spent
    // launcher may be judged.
    Do("shoot 6 0; until ready");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

TEST_F(Outcome, AWinSilencesTheMusicForItsJingleWithOrWithoutBonusShots) {
    for (const int shots : {1, 4}) {
        // Two reds on the board and the shot itself make the 3 that the goal asks for, so one shot
        // wins. With 4 shots three are left over for the bonus, with 1 none.
        Play({.shots = shots,
              .rows = {"BBBBBBBBBBB", "....RR...."},
              .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)"});
        ASSERT_EQ(game.platform.audio.music, "1002");
        Do("shoot 90");
        game.Until([] { return Logic().GameWon; }, "the win");
        EXPECT_EQ(game.platform.audio.music, "") << shots;
        Do("until popup WinPopup");
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "LevelComplete"), 1) << shots;
        EXPECT_EQ(game.platform.audio.music, "") << shots;
    }
}

TEST_F(Outcome, AShotWonByTheLastShotRefillsTheLauncher) {
    Play({.shots = 1, .rows = {"BBBBBBBBBBB", "....R+...."}});
    Do("shoot 90; until ready");
    // The only shot is spent here, yet no ending may show, because the burst has earned another
    // one.
    EXPECT_THAT(Popups(), IsEmpty());
    Do("shoot 90; until popup WinPopup");
}

TEST_F(Outcome, ATakenShotBurstsOnlyTheLaunchersBubble) {
    Play({.shots = 2, .rows = {"BBBBBBBBBBB", "GGGGR-GGGG"}});
    Do("shoot 90; until popup OutOfBubblesPopup");
    // Only the red and the cell beside it are gone. With 2 shots given, one fired and one taken, a
    // single "shoot" is enough to run out.
    EXPECT_EQ(Row(0) + Row(1), "BBBBBBBBBBBGGGG..GGGG");
}

TEST_F(Outcome, ShotsGrantedAtTheEndCanBeFired) {
    Play({.shots = 1, .rows = {"RBBBBBBBBBB", "GGGGGGGGGG"}});
    Launcher().Start(Launcher().AddBubbleNumText(2));
    Do("wait 0.5");
    // One shot of its own and two granted make three, aimed at 70, 90 and 110 degrees.
    for (int shot = 0; shot < 3; ++shot)
        EXPECT_TRUE(Do(fmt::format("until ready; shoot {}", 70 + 20 * shot))["fired"].As<bool>());
}

TEST_F(Outcome, AnAdForMoreShotsIsOfferedOnlyWhileThePlayerMayShoot) {
    Do("ads ok");
    Play({.shots = 3, .rows = {"RBBBBBBBBBB", "GGGGGGGGGG"}});
    // This tap comes while the shot is still in the air and must be ignored: 3 - 1 leaves 2. The
    // same tap on a settled board adds the extra bubbles.
    Do("shoot 70; tap ShowAddBubblesMovie; until ready");
    EXPECT_EQ(Launcher().NumBubblesLeft, 2);
    Do("tap ShowAddBubblesMovie; wait 1; until ready");
    EXPECT_EQ(Launcher().NumBubblesLeft, 2 + Config().game.NumExtraBubbles);
    // Two taps were made, but only the accepted one is counted for level 2.
    EXPECT_EQ(DiffcultyHelper::GetAddBubble(2), 1);
}

TEST_F(Outcome, WhileShotsRemainOnlyTheFirstGoalWins) {
    const std::string goals =
        R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Blue", "Amount": 30}, {"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)";
    // The first shot completes the red goal, which is second in the list, while the blue one stays
    // out of reach with 6 blues on the board against 30. The level therefore goes on until the
    // second shot empties the launcher, and then the red goal is enough.
    Play({.shots = 2, .rows = {"BYBYBYBYBYB", "GYGYRRGYGY"}, .more = goals});
    Do("shoot 90; until ready");
    EXPECT_FALSE(Logic().GameWon);
    Do("shoot 40; until popup WinPopup");
}

TEST_F(Outcome, ARandomColourGoalCountsTheColourThatItsLevelNames) {
    const std::pair<std::string_view, bool> cases[] = {{"Yellow", true}, {"Blue", false}};
    for (const auto& [colour, wins] : cases) {
        Play({.shots = 3,
              .rows = {"BBBBYYYBBBB"},
              .deal = R"("YellowBubble")",
              .more = fmt::format(R"("Goals": [{{"Kind": "CollectRandomBubblesGoal", "Type": "RColor",
                                                  "ConcreteType": "{}", "Amount": 3}}],)",
                                  colour)});
        EXPECT_EQ(GameInfo::Current().levelInfo.Goals.front().ConcreteType(), EnumFromName<ColorBubbleType>(colour));
        // The yellow shot bursts with the three yellows, 4 against an amount of 3. The blues stay
        // up, so the goal that names Blue gains nothing, and two spare shots keep the level from
        // being lost.
        Do("shoot 90; until ready");
        EXPECT_EQ(Logic().GameWon, wins) << colour;
    }
}

TEST_F(Outcome, AWinIsReportedOnceAndPaysEachShotOnceWheneverItIsSkipped) {
    const std::string goal = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)";
    // The delays, in seconds after the win, place the skipping tap at different points of the
    // bonus show.
    for (const float skipAfter : {0.2F, 1.2F, 1.55F, 1.8F, 2.4F}) {
        Play({.rows = {"BBBBBBBBBBB", "....RR...."}, .more = goal});
        Do("shoot 90");
        game.Until([] { return Logic().GameWon; }, "the win");
        game.Wait(skipAfter);
        // The wait after the popup gives a late second report or payment time to show itself.
        Do("tap 540 900; until popup WinPopup; wait 4");
        EXPECT_EQ(CountEvents("Pass_Level"), 1) << skipAfter;
        EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
        // The two waiting bubbles score as well, once the show has sent them up.
        EXPECT_THAT(Logic().State().Score - 3 * 10 - 11 * 50, AnyOf(9 * 200, 11 * 200)) << skipAfter;
    }
}

TEST_F(Outcome, TheSavedScoreIncludesWhatWasStillFallingAtASkip) {
    Play({.rows = {"BBBBBBBBBBB", "BBBBBBBBBB", "....RRR...."},
          .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)"});
    Do("shoot 90");
    game.Until([] { return Logic().GameWon; }, "the win");
    // The tap skips at the moment of the win, with the blue rows still coming down. The wait lets
    // their points arrive, so a score saved too early would be lower than the live one.
    Do("tap 540 900; until popup WinPopup; wait 5");
    EXPECT_EQ(Store().GetInt("level_score_2"), Logic().State().Score);
}

TEST_F(Outcome, LeavingWithAShotInTheAirWinsNothing) {
    Play({.rows = {"RRRRRRRRRRR"}});
    Do("shoot 90");
    // The same board and aim win when the shot is allowed to land, as the pause test below shows,
    // so only leaving can prevent the win.
    Logic().OnGameLose(LevelLoseType::Exit);
    Do("wait 5");
    EXPECT_FALSE(Logic().GameWon);
    EXPECT_EQ(CountEvents("Pass_Level"), 0);
}

// The level is left as its exits leave it, and the frames of the scene change are stepped through: the attempt that was
// left does nothing more, to the board, the launcher, the score or the input lock, and is not heard.
TEST_F(Outcome, ALevelLeftInMidEffectOrMidFlightIsLeftAlone) {
    legend = R"("P": "Horse", "3": "TwoStar", "c": "ColorBomb", "l": "Lightning", "F": "Butterfly", "A": "Aircraft",
                "S": "Snake", "o": "Transparent")";
    // The aim is either an angle or a row and column, and "after" is how many seconds into the
    // shot the level is left.
    struct Moment {
        std::string_view what;
        std::vector<std::string> rows;
        std::string_view aim;
        float after;
    };
    const std::vector<Moment> moments{
        {"a shot in flight", {"RGGGGGGGGGG", "GGGGGGGGGG", "YYYYYYYYYYY"}, "90", 0.05F},
        {"a shot that flew off", {"RGGGGGGGGGG", "GGGGGGGGGG", "YYYYYYYYYYY"}, "90", 1.0F},
        {"an aircraft in flight", {"RBBBBBBBBBB", "GGGGGGGGGG", "YYYYYYYYYYY", "YYYYAYYYYY"}, "3 4", 0.3F},
        {"a horse", {"RGGGGGGGGGG", "GGGGGGGGGG", "YYYYPYYYYYY"}, "2 4", 0.6F},
        {"two stars", {"RGGGGGGGGGG", "GGGGGGGGGG", ".....3....."}, "2 5", 1.0F},
        {"a colour bomb", {"RYYYYYYYYYY", "RBRBRBRBRB", "BBBBBcBBBBB"}, "2 5", 1.0F},
        {"a lightning", {"RYYYYYYYYYY", "GGGGGGGGGG", "BBBBBlBBBBB"}, "2 5", 0.3F},
        {"a butterfly", {"BBBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBBB", "BBBBFBBBBB"}, "3 4", 0.3F},
        {"a snake", {"RoooGGGoooo", "ooooYYoooo", ".....S....."}, "2 5", 1.0F},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        // No board has a purple bubble, so the level cannot be won before it is left.
        Play({.rows = moment.rows,
              .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Purple", "Amount": 99}],)"});
        Do(fmt::format("shoot {}; wait {}", moment.aim, moment.after));
        // Shared ownership keeps the abandoned level's data readable while the scene changes.
        const std::shared_ptr<GameInfo> left = GameInfo::Instance();
        const Ref<GameScreen> screen = RunningLevel();
        const Ref<GameLogic> logic = &Logic();
        logic->OnGameLose(LevelLoseType::Restart);
        Transition::LoadLevel(kLevelScene);
        // The lock and score are sampled after leaving, and earlier sounds are dropped, so any
        // later difference comes from the abandoned attempt.
        const int lock = screen->IsInputLocked;
        const int score = logic->State().Score;
        ClearEvents();
        while (screen) {
            game.Step();
            // The step may have destroyed the screen, and the checks below read through it.
            if (!screen) break;
            ASSERT_THAT(left->level.Bubbles(), IsEmpty());
            ASSERT_EQ(std::ranges::count_if(FindComponents<Bubble>(), &Bubble::IsLive), 0);
            ASSERT_EQ(screen->IsInputLocked, lock);
            ASSERT_EQ(logic->State().Score, score);
            ASSERT_FALSE(logic->GameWon);
            ASSERT_THAT(EventNames("sound"), IsEmpty());
        }
        Do("until ready");
    }
}

// The shot bursts and its bubble is dealt again, into a cell beside two reds, while the board still answers the impact:
// the pipeline of the shot that was must not resolve the bubble that is.
TEST_F(Outcome, ABubbleDealtAgainDuringItsImpactIsNotResolvedAsTheShot) {
    Play({.rows = {"RR.BBBBBBBB", "GGGGGGGGGG"}});
    Do("shoot 90");
    Level& level = GameInfo::Current().level;
    const Ref<Bubble> shot = Launcher().LastShotBubble;
    game.Until([&] { return level.Holds(*shot); }, "the landing");
    level.Remove(*shot);
    ReturnToPool(shot->Self());
    BubbleList passedOver;
    // Bubbles are drawn until the pool hands out the very object that was the shot. The loop also
    // records that last one, so it is popped off before the others go back.
    for (Ref<Bubble> dealt; dealt != shot; passedOver.push_back(dealt))
        dealt = BubbleFactory::Instance()->CreateColorBubble(ColorBubbleType::Red);
    passedOver.pop_back();
    for (const Ref<Bubble>& bubble : passedOver) ReturnToPool(bubble->Self());
    shot->Self().SetPosition(WithZ(GameInfo::Current().tilePositions[0][2]));
    level.Place(*shot, {0, 2});

    Do("wait 1; until ready");
    // Three reds in a row would burst if the old impact still resolved the bubble, so their
    // survival is the proof.
    EXPECT_EQ(Row(0), "RRRBBBBBBBB");
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Outcome, AWinBehindThePauseEndsThePause) {
    Play({.rows = {"RRRRRRRRRRR"}});
    // The pause opens while the shot is in flight, and the win arrives beneath it. The win popup
    // must then stand alone.
    Do("shoot 90; tap OnPauseButtonPressed; until popup PausePopup; until popup WinPopup");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

TEST_F(Outcome, ClosingTheGameFailsARunningLevelButNotAWonOne) {
    Play({.rows = {"RRRRRRRRRRR"}});
    Do("quit");
    Play({.rows = {"RRRRRRRRRRR"}});
    // The first quit, on a running level, records the one failure. Quitting after the win must
    // leave it at 1, not 2.
    EXPECT_EQ(Do("shoot 90; until popup WinPopup; quit; store")["store"]["levelFail2"].As<int>(), 1);
}

TEST_F(Outcome, ARestartInPlaceGivesAFreshLevel) {
    Play({.rows = {"BBBBBBBBBBB", "....RR...."}});
    Do("shoot 90; wait 0.3");
    // The restart falls in the middle of the shot's effects. The reds must be back, the score zero
    // and the level still winnable.
    Logic().RestartGame();
    Do("until ready");
    EXPECT_EQ(Row(1), "....RR....");
    EXPECT_EQ(Logic().State().Score, 0);
    EXPECT_TRUE(Do("autoplay")["won"].As<bool>());
}

TEST_F(Outcome, EachStarIsCelebratedOnceALevelWhenTheScoreFirstReachesIt) {
    // The bar's marker lights and the star flies to it, each with its chime.
    const auto chimes = [this] { return std::ranges::count(EventNames("sound"), "27"); };
    Play({.shots = 8, .rows = {"RRRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRRR"}});
    Do("shoot 90");
    // One star has to be celebrated before the restart, or the test could not tell that the stars
    // start over.
    game.Until([&] { return chimes() > 0; }, "the first star");
    // A restart in place starts the stars over.
    Logic().RestartGame();
    Do("until ready");
    // Chimes from before the restart would otherwise be added to the final count.
    ClearEvents();

    const LevelInfo& info = GameInfo::Current().levelInfo;
    const auto reached = [&info] {
        const int score = Logic().State().Score;
        return std::ranges::count_if(std::array{info.Star1Score, info.Star2Score, info.Star3Score},
                                     [score](int threshold) { return score >= threshold; });
    };
    // The burst passes a star or two, and the bonus shots for the moves left pass the rest.
    std::vector<std::ptrdiff_t> stars{0};
    // Each change in the number of stars reached is noted, for example 0, 2, 3.
    Do("shoot 90");
    while (Popups().empty()) {
        Do("wait 0.2");
        if (stars.back() != reached()) stars.push_back(reached());
    }
    // More than two entries mean the stars were passed at two moments or more, so a star that
    // chimed again at a later one would be caught by the count of 6 below.
    EXPECT_GT(stars.size(), 2U);
    EXPECT_EQ(stars.back(), 3);
    Do("until popup WinPopup");
    EXPECT_EQ(chimes(), 2 * 3);
}

}  // namespace
}  // namespace orbwright
