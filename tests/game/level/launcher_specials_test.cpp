/*
 * Plays the orb's bomb, the rocket and the pac-men in the running game and checks the board, the
 * launcher, the gauges and the input lock. A test writes a board and starts its level through Play
 * or PlayAt, then readies a special by dropping bubbles, by setting the fill level or by raising
 * hit events. A tap loads the special in front of the waiting bubbles, and from there it is either
 * cancelled, which refills its gauge, or fired, which uses it up. Many tests end by asking for a
 * lock count of zero, because a lock left behind would keep the player from shooting.
 */
#include "bubbles/launcher_specials.h"
#include "board_game.h"
#include "framework/config/configuration.h"
#include "framework/event_manager.h"
#include "levelscreen/popups/level_exits.h"
#include "playtest/bot.h"
#include "shooter/previews.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;

// Seven boards from the specials' own levels: the orb counts from 7 and the rocket from 15.
// A bubble of a colour, whichever the launcher has picked for the board.
const auto kPlain = EndsWith("Bubble");

class Specials : public BoardGame {
protected:
    // High enough for both the orb and the rocket, and one below the first level with fusions, so
    // specials that touch do not combine here.
    static constexpr int kLevel = 16;

    Specials() {
        legend = R"("L": "PacManLeftHorizontal", "V": "PacManLeftVertical", "H": "PacManRightHorizontal",
                    "U": "PacManRightVertical")";
    }

    // The board is written before the level command, which starts the level from it. A test may
    // call this several times: only the first call launches the game, and later ones go straight
    // to the next level.
    void PlayAt(int number, const Board& board) {
        Write(board, number);
        if (!game.IsRunning()) {
            // Past every tutorial, and past the hood's own popup.
            Do(fmt::format("put hood_key_{} int 1", number));
            LaunchIntoHub(kLevel + 1);
        }
        Do(fmt::format("level {}; until ready", number));
        // Drops the events of the start, so that the sound and event checks of a test see only
        // what its own steps caused.
        ClearEvents();
    }
    void Play(const Board& board) { PlayAt(kLevel, board); }

    // A red shot up the left side brings down fifty greens, which fill the orb.
    void FillTheOrb() {
        // The 5 + 6 + 5 + 6 + 5 = 27 greens hang from the reds of column 0 alone, as a gap parts
        // them from the blues. That is more than the twenty fills that make a full orb.
        Play({.rows = {"R......BBBB", "RGGGGG.BBB", "RGGGGGG..BB", "RGGGGG.BBB", "RGGGGGG..BB", "RGGGGG.BBB",
                       "R.......BBB"}});
        Do("shoot 6 0; until ready");
    }

    static std::vector<std::string> Waiting() {
        std::vector<std::string> names;
        for (const Ref<Bubble>& bubble : Launcher().Waiting()) {
            if (bubble.Is<SpecialBubble>()) {
                names.emplace_back("Energy");
            } else if (bubble.Is<RocketBubble>()) {
                names.emplace_back("Rocket");
            } else {
                names.push_back(GetBubbleIconName(bubble->AsTile()));
            }
        }
        return names;
    }
    // Also while the orb shows its full form instead.
    static float Liquid(std::string_view gauge) {
        // Only the part before the first slash is looked up in the scene; the rest is a path from
        // that object. "EnergyIcon/EnergyOrb/Liquid" finds EnergyIcon, then EnergyOrb/Liquid under
        // it, so a gauge needs at least one slash.
        return FindObject(gauge.substr(0, gauge.find('/')))
            ->Find(gauge.substr(gauge.find('/') + 1))
            ->Get<Image>()
            ->fill;
    }
    // Raises the hit events directly, so a streak needs no real shots. The defaults are a hit;
    // false with -1 is a miss, and false with 0 is the end of a special shot.
    static void Hits(int count, bool up = true, int value = 1) {
        for (int hit = 0; hit < count; ++hit) EventManager::RaiseEvent(HitCombEvent{up, value});
    }
};

TEST_F(Specials, TheOrbFillsALoadedBombCancelsAndAFiredOneCostsNoShot) {
    FillTheOrb();
    PlayerBubbles& launcher = Launcher();
    EXPECT_EQ(launcher.energyOrbFillLevel, 1);
    EXPECT_TRUE(Shown("EnergyOrbParticles"));
    EXPECT_THAT(EventNames("sound"), Contains("EnergyFull").Times(1));
    // Read after FillTheOrb, which spends a shot of its own, and compared once the bomb has been
    // fired.
    const int shots = launcher.NumBubblesLeft;

    Do("tap EnergyButton; wait 0.3");
    EXPECT_THAT(Launched(), ElementsAre("Energy", kPlain, kPlain));
    EXPECT_EQ(launcher.energyOrbFillLevel, 0);
    EXPECT_TRUE(Shown("CancelEnergy"));
    EXPECT_FALSE(Shown("SwapArrows"));
    EXPECT_EQ(launcher.Waiting()[1]->Self().Alpha(), 0);

    // Back into a full orb, and no second word that it is ready.
    Do("wait 2; tap CancelEnergy; wait 0.3");
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
    EXPECT_EQ(launcher.energyOrbFillLevel, 1);
    EXPECT_TRUE(Shown("EnergyOrbParticles"));
    EXPECT_FALSE(Shown("BombTips"));
    EXPECT_TRUE(Shown("SwapArrows"));
    EXPECT_EQ(launcher.Waiting()[1]->Self().Alpha(), 1);
    EXPECT_THAT(EventNames("sound"), Contains("23"));

    Do("tap EnergyButton; wait 0.3");
    EXPECT_TRUE(Do("shoot 3 9")["fired"].As<bool>());
    Do("until ready");
    EXPECT_EQ(launcher.NumBubblesLeft, shots);
    // The bomb that was cancelled above is not counted, only the one that was fired.
    EXPECT_EQ(launcher.saveBombNum, 1);
    EXPECT_EQ(launcher.energyOrbFillLevel, 0);
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
    EXPECT_EQ(Lock(), 0);
    EXPECT_THAT(EventNames("sound"), Contains("7"));
}

TEST_F(Specials, TheBlastTakesTwoRingsAroundWhereItLands) {
    Play({.rows = {"GGGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGGG"}});
    // Fills the orb at a stroke, since the button needs only a level of 1 and the way it got there
    // is not under test.
    Launcher().energyOrbFillLevel = 1;
    Do("tap EnergyButton; wait 0.3");
    AimAt(game, 90);
    // Marks on the cells that the blast would reach, even where they are empty.
    EXPECT_EQ(FindComponent<PreviewSpeSelectSystem>()->ShownCount(), 12);
    Do("release; until ready");
    EXPECT_EQ(Row(3), "GGG...GGGG");
    EXPECT_EQ(Row(4), "GGG....GGGG");
    EXPECT_EQ(Row(5), "..........");
    EXPECT_EQ(Lock(), 0);

    // Into a gap of the top row: it lands there, and goes off there.
    Play({.rows = {"GBBBB.BBBBG"}, .deal = R"("GreenBubble")"});
    Launcher().energyOrbFillLevel = 1;
    Do("tap EnergyButton; wait 0.3; shoot 90; until ready");
    // Two cells go on each side of the landing cell at column 5: columns 3, 4, 6 and 7.
    EXPECT_EQ(Row(0), "GBB.....BBG");
    EXPECT_THAT(Launched(), ElementsAre("GreenBubble", "GreenBubble"));
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Specials, TheLiquidShowsTheFillAndTheOrbWorksOnlyWhereItStands) {
    struct Case {
        int number;
        std::string more;
        bool works;
    };
    // Two ways for the orb to be off, a level below its first one and a board that closes it, and
    // then the working case. Where it is off, the fills must leave the level at 0.
    const Case cases[] = {{6, "", false}, {kLevel, R"("IsCloseEnergy": true,)", false}, {kLevel, "", true}};
    for (const auto& [number, more, works] : cases) {
        SCOPED_TRACE(number);
        PlayAt(number, {.rows = {"GGGGGGGGGGG"}, .more = more});
        EXPECT_EQ(Shown("EnergyOrbDisplay"), works);
        PlayerBubbles& launcher = Launcher();
        std::vector<float> liquid;
        // Each fill adds a twentieth, so step 19 reads 95% and step 20 is full. The 21st must
        // change nothing.
        for (int step = 1; step <= 21; ++step) {
            launcher.FillEnergyOrb();
            if (works) liquid.push_back(Liquid("EnergyIcon/EnergyOrb/Liquid"));
            if (works && step == 19) EXPECT_THAT(Texts(), Contains("95%"));
        }
        EXPECT_EQ(launcher.energyOrbFillLevel, works ? 1 : 0);
        if (!works) continue;
        // Entry n holds step n + 1. From step 10 to step 14 the picture rises by 0.04 a step, 0.6
        // to 0.76, then stands still through step 19 and jumps to 1 at step 20. The liquid is
        // therefore not the plain fraction: half full shows as 0.6.
        EXPECT_FLOAT_EQ(liquid[9], 0.6F);
        EXPECT_FLOAT_EQ(liquid[12], 0.72F);
        EXPECT_FLOAT_EQ(liquid[13], 0.76F);
        EXPECT_FLOAT_EQ(liquid[18], 0.76F);
        EXPECT_FLOAT_EQ(liquid[19], 1);
    }
}

TEST_F(Specials, ACancelWorksOnlyOnAnUnfiredBombAndGivesTheWholeOrbBack) {
    FillTheOrb();
    PlayerBubbles& launcher = Launcher();
    Do("tap EnergyButton; wait 0.3");
    // A faller that arrives late does not shrink what the cancel gives back.
    launcher.FillEnergyOrb();
    Do("tap CancelEnergy; wait 0.3");
    EXPECT_EQ(launcher.energyOrbFillLevel, 1);

    Do("tap EnergyButton; wait 0.3");
    AimAt(game, 70);
    game.Release();
    // Too late: the bomb is on its way.
    launcher.CanelBoom();
    Do("until ready");
    EXPECT_EQ(launcher.energyOrbFillLevel, 0);
    EXPECT_EQ(launcher.saveBombNum, 1);
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Specials, ALoadedShotIsPutBackWhateverLockIsHeldButNotOnceFired) {
    for (const bool rocket : {true, false}) {
        SCOPED_TRACE(rocket ? "rocket" : "energy");
        const std::string cancel = rocket ? "CancelRocket" : "CancelEnergy";
        // Tells whether the gauge is whole again: seven hits for the rocket, a level of 1 for the
        // orb.
        const auto ready = [rocket] {
            const PlayerBubbles& launcher = Launcher();
            return rocket ? launcher.m_rocketComb == 7 : launcher.energyOrbFillLevel == 1;
        };
        if (rocket) {
            Play({.rows = {"GGGGGGGGGGG", "GGGGGGGGGG"}});
            Hits(7);
        } else {
            FillTheOrb();
        }
        const int shots = Launcher().NumBubblesLeft;

        // Shots being counted in, say, hold the board's lock.
        Do(rocket ? "tap RocketButton; wait 0.3; until ready" : "tap EnergyButton; wait 0.3");
        // Stands in for another holder of the lock. The cancel must work in spite of it and must
        // not release it: with one unlock too many, the count would not be 0 after the test gives
        // back its own.
        RunningLevel()->LockInput();
        Do(fmt::format("tap {}; wait 0.3", cancel));
        EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
        EXPECT_TRUE(ready());
        RunningLevel()->UnlockInput();
        EXPECT_EQ(Lock(), 0);

        if (rocket) {
            // Also while it is still settling in, which holds a lock of its own that it gives back.
            Do("tap RocketButton; wait 0.2");
            EXPECT_GT(Lock(), 0);
            Do(fmt::format("tap {}; until ready", cancel));
            EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
            EXPECT_TRUE(ready());
            EXPECT_FALSE(Shown("SpecialAura"));
            EXPECT_EQ(Lock(), 0);
        }

        // Once on its way it is the board's.
        Do(rocket ? "tap RocketButton; wait 0.3; until ready" : "tap EnergyButton; wait 0.3");
        AimAt(game, 70);
        game.Release();
        // Calls the launcher itself rather than tapping the button, so the refusal is shown to lie
        // in the cancel and not in a hidden button.
        if (rocket) {
            Launcher().CanelRocket();
        } else {
            Launcher().CanelBoom();
        }
        Do("until ready");
        EXPECT_FALSE(ready());
        // One special is fired in each pass. The sum stays at 1 in the second pass too, so both
        // counters start afresh with the level.
        EXPECT_EQ(Launcher().saveBombNum + Launcher().saveHitNum, 1);
        EXPECT_EQ(Launcher().NumBubblesLeft, shots);
        EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
        EXPECT_EQ(Lock(), 0);
        Do("quit");
    }
}

TEST_F(Specials, SevenHitsInARowReadyTheRocketAndAMissEndsAStreakThatIsShort) {
    Play({.rows = {"GGGGGGGGGGG"}});
    PlayerBubbles& launcher = Launcher();
    Hits(6);
    // Short of ready, the gauge stops at 0.76, as the orb's does; only the seventh hit shows it
    // full.
    EXPECT_FLOAT_EQ(Liquid("RocketButton/Face/Liquid"), 0.76F);
    Hits(1, false, -1);
    EXPECT_EQ(launcher.m_rocketComb, 0);
    Hits(7);
    EXPECT_TRUE(Shown("RocketTips"));
    EXPECT_TRUE(Shown("RocketFull"));
    EXPECT_FLOAT_EQ(Liquid("RocketButton/Face/Liquid"), 1);
    Do("wait 3");
    // Hits beyond the seventh are not stored up: the count is still 7 below.
    Hits(3);
    // A ready rocket waits out a miss; only the end of a special shot clears it.
    Hits(1, false, -1);
    EXPECT_EQ(launcher.m_rocketComb, 7);
    EXPECT_FALSE(Shown("RocketTips"));
    Hits(1, false, 0);
    EXPECT_EQ(launcher.m_rocketComb, 0);
    EXPECT_FALSE(Shown("RocketFull"));
}

TEST_F(Specials, BeforeLevelFifteenTheGaugeSaysHowLongUntilItWorks) {
    PlayAt(14, {.rows = {"GGGGGGGGGGG"}});
    // Enough hits for a ready rocket on a later level; here they must not be counted at all. The
    // text counts the levels still to go, 15 - 14 = 1.
    Hits(7);
    EXPECT_EQ(Launcher().m_rocketComb, 0);
    Do("tap RocketButton; wait 0.3");
    EXPECT_THAT(Texts(), Contains("1 levels until this feature is unlocked"));
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
}

TEST_F(Specials, TheRocketLoadsCancelsAndClearsAStripThreeCellsWide) {
    Play({.rows = {"GGGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGGG", "GGGGGGGGGG"}});
    PlayerBubbles& launcher = Launcher();
    const int shots = launcher.NumBubblesLeft;
    Hits(7);
    Do("tap RocketButton; wait 0.2");
    // The rocket settles in before it may fly.
    EXPECT_GT(Lock(), 0);
    Do("until ready");
    EXPECT_THAT(Launched(), ElementsAre("Rocket", kPlain, kPlain));
    // Loading empties the count at once, before the rocket has flown; the cancel below has to
    // restore all seven.
    EXPECT_EQ(launcher.m_rocketComb, 0);

    Do("tap CancelRocket; wait 0.3");
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
    EXPECT_EQ(launcher.m_rocketComb, 7);
    EXPECT_TRUE(Shown("RocketFull"));

    Do("tap RocketButton; wait 0.3; until ready");
    AimAt(game, 90);
    // A rocket flies through instead of settling, so no landing cell is marked. The preview shows
    // its strip: 3 + 2 + 3 + 2 = 10 cells, the same ones that the four rows lose after the
    // release.
    EXPECT_FALSE(Shooter::Instance()->MarkedCell());
    EXPECT_EQ(FindComponent<PreviewSelectSystem>()->ShownCount(), 10);
    Do("release; until ready");
    for (const int row : {0, 2}) EXPECT_EQ(Row(row), "GGGG...GGGG");
    for (const int row : {1, 3}) EXPECT_EQ(Row(row), "GGGG..GGGG");
    EXPECT_EQ(launcher.NumBubblesLeft, shots);
    EXPECT_EQ(launcher.saveHitNum, 1);
    EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
    EXPECT_THAT(EventNames("sound"), Contains("6"));
    EXPECT_EQ(CountEvents("Use_Rocket"), 1);
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Specials, WhatARocketCutsLooseFallsAndScoresOnceThoughItPassesThroughAWave) {
    // The greens of the lowest row hang from the middle alone.
    Play({.rows = {"BB..GGG..BB", "B...GG...B", "..GGGGGGG.."}});
    Hits(7);
    Do("tap RocketButton; wait 0.3; until ready");
    Do("shoot 90; until ready");
    // Three rows joined, 11 + 10 + 11 characters: only the blues at both edges are left. The strip
    // takes three, two and three greens, and columns 2, 3, 7 and 8 of row 2 then have nothing to
    // hang from.
    EXPECT_EQ(Row(0) + Row(1) + Row(2), "BB.......BBB........B...........");
    // The rocket bursts with the eight of its strip; the four that fell score once, as they leave.
    EXPECT_EQ(Score(), 9 * Config().game.HitBubbleScore + 4 * Config().game.FailBubbleScore);
    EXPECT_EQ(Lock(), 0);
    ExpectNoStrayBubble("after the rocket");
}

TEST_F(Specials, ARocketAimedAtTheTopRowFliesThroughAndOneThatMeetsNothingGivesTheLauncherBack) {
    const Board board{.rows = {"GBBBB.BBBBG"}, .deal = R"("GreenBubble")"};
    Play(board);
    // A plain shot first, to show that an aim of 90 goes into the gap at column 5 of the top row.
    // The rocket then takes that same way.
    Do("shoot 90; until ready");
    EXPECT_EQ(Row(0), "GBBBBGBBBBG");

    // At 90 the rocket takes columns 4 and 6 beside the gap. At 40 it meets no bubble and the row
    // stays whole, yet the launcher must still come back, with the rocket used up and the lock
    // released.
    const std::pair<float, std::string> aims[] = {{90, "GBBB...BBBG"}, {40, "GBBBB.BBBBG"}};
    for (const auto& [degrees, after] : aims) {
        SCOPED_TRACE(degrees);
        Play(board);
        Hits(7);
        Do("tap RocketButton; wait 0.3; until ready");
        EXPECT_TRUE(Do(fmt::format("shoot {}", degrees))["fired"].As<bool>());
        Do("until ready");
        EXPECT_EQ(Row(0), after);
        EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
        EXPECT_EQ(Launcher().m_rocketComb, 0);
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(Specials, APacManEatsEveryBubbleInItsDirection) {
    const std::string full = "GGGGGGGGGGG";
    const std::string shifted = "GGGGGGGGGG";
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        std::string aim;
        std::vector<std::string> after;
    };
    // Rows of ten sit half a cell to the right, so a slanted way changes column only at every
    // other row. Up left from row 4, column 5 goes through columns 4, 4, 3 and 3; up right goes
    // through 5, 6, 6 and 7. From column 0 of a long row, up left leaves the board at once, and
    // only the pac-man goes.
    const Case cases[] = {
        {"left", {full, shifted, "GGGLGGGGGGR"}, "2 3", {full, shifted, "....GGGGGGR"}},
        {"right", {full, shifted, "RGGGGGGHGGG"}, "2 7", {full, shifted, "RGGGGGG...."}},
        {"up left",
         {full, shifted, full, shifted, "GGGGGVGGGGR"},
         "4 5",
         {"GGG.GGGGGGG", "GGG.GGGGGG", "GGGG.GGGGGG", "GGGG.GGGGG", "GGGGG.GGGGR"}},
        {"up right",
         {full, shifted, full, shifted, "RGGGGUGGGGG"},
         "4 5",
         {"GGGGGGG.GGG", "GGGGGG.GGG", "GGGGGG.GGGG", "GGGGG.GGGG", "RGGGG.GGGGG"}},
        {"up left from the edge", {full, shifted, "VGGGGGGGGGR"}, "2 0", {full, shifted, ".GGGGGGGGGR"}},
    };
    for (const auto& [name, rows, aim, after] : cases) {
        SCOPED_TRACE(name);
        Play({.rows = rows});
        Do(fmt::format("shoot {}; until ready", aim));
        // Compares the rows of the starting board alone; whatever lies below them is not looked
        // at.
        for (std::size_t row = 0; row < after.size(); ++row) EXPECT_EQ(Row(static_cast<int>(row)), after[row]);
        EXPECT_THAT(EventNames("sound"), Contains("14"));
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(Specials, TheBotFiresAFullOrbAndAReadyRocket) {
    FillTheOrb();
    Hits(7);
    PlayerBubbles& launcher = Launcher();
    // Both gauges are ready at the start, and each shot of the bot must use up one special. The
    // order is left open, so the sum is checked in the loop and each counter after it.
    for (const int fired : {1, 2}) {
        PlayShot(game, ChooseShot());
        Do("until ready");
        EXPECT_EQ(launcher.saveBombNum + launcher.saveHitNum, fired);
    }
    EXPECT_EQ(launcher.saveBombNum, 1);
    EXPECT_EQ(launcher.saveHitNum, 1);
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Specials, ALevelLeftOrReplayedInMidFlightLeavesNothingBehind) {
    for (const bool rocket : {false, true}) {
        for (const bool replay : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", rocket ? "rocket" : "energy", replay ? "replay" : "quit"));
            FillTheOrb();
            Hits(7);
            Do(rocket ? "tap RocketButton; wait 0.3; until ready" : "tap EnergyButton; wait 0.3");
            AimAt(game, 80);
            game.Release();
            // Long enough for the special to leave the launcher, short enough that it is still
            // flying when the level ends.
            Do("wait 0.1");
            if (replay) {
                // A replay restarts within the running level, while a quit goes out to the map and
                // needs a new level before the launcher can be checked.
                Logic().RestartGame();
            } else {
                LevelExits::QuitToMap(*RunningLevel());
                Do("wait 2; until scene LevelScreen");
                Play({.rows = {"GGGGGGGGGGG"}});
            }
            Do("until ready");
            EXPECT_THAT(Launched(), ElementsAre(kPlain, kPlain));
            // Loading a special makes a waiting bubble fully transparent, so one still hidden here
            // would show that the old state was carried over.
            for (const Ref<Bubble>& bubble : Launcher().Waiting()) EXPECT_EQ(bubble->Self().Alpha(), 1);
            EXPECT_FALSE(Shown("CancelEnergy") || Shown("CancelRocket") || Shown("SpecialAura"));
            EXPECT_EQ(Lock(), 0);
            // A plain shot must then fire and give its lock back, which shows that the launcher
            // works again and does not just look right.
            EXPECT_TRUE(Do("shoot 90")["fired"].As<bool>());
            Do("until ready");
            EXPECT_EQ(Lock(), 0);
        }
    }
}

}  // namespace
}  // namespace orbwright
