// The bomb, the row bombs, the colour bomb, the lightning, the stars and the star buffs, on boards that a real shot
// sets off.
#include <set>

#include "board_game.h"
#include "bubbles/area_boosters.h"
#include "combos/combination_bomb_manager.h"
#include "combos/fx_pool.h"
#include "combos/shark_system.h"
#include "combos/star_effects.h"
#include "framework/event_manager.h"
#include "levelscreen/score_text.h"
#include "rules/buff_bubble_manager.h"
#include "shooter/bubble_factory.h"
#include "shooter/previews.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;

// Each character of a drawn board, and the tile that it stands for.
constexpr std::array<std::pair<char, std::string_view>, 11> kLegend{{{'*', "Bomb"},
                                                                     {'h', "HorizontalBomb"},
                                                                     {'c', "ColorBomb"},
                                                                     {'l', "Lightning"},
                                                                     {'1', "OneStar"},
                                                                     {'3', "TwoStar"},
                                                                     {'o', "Transparent"},
                                                                     {'s', "RedBubble_OneStarBuff"},
                                                                     {'t', "BlueBubble_ThreeStarBuff"},
                                                                     {'v', "BlueRedBubble"},
                                                                     {'k', "BlackBubble"}}};

// Keeps the level going when a board is cleared.
constexpr std::string_view kFarGoal = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Yellow", "Amount": 99}],)";

class AreaBoosters : public BoardGame {
protected:
    // What a test may vary about its board. By default ten red shots are dealt, and the goal is
    // too far off for a cleared board to end the level.
    struct Layout {
        std::vector<std::string> rows;
        std::string deal = R"("RedBubble")";
        int shots = 10;
        std::string_view more = kFarGoal;
    };

    // The legend has to be in place before the first Lay(), since the rows are written in its
    // characters.
    AreaBoosters() { legend = LegendJson(kLegend); }

    void Lay(const Layout& layout) {
        Play({.shots = layout.shots, .rows = layout.rows, .deal = layout.deal, .more = std::string(layout.more)});
    }

    // Reads the live board back in the characters it was laid with, so that expected rows compare
    // directly with drawn ones.
    static std::string Cells(int row) { return DrawnRow(row, kLegend); }
    static std::vector<std::string> Board(int rows) { return DrawnBoard(rows, kLegend); }

    static int ShownBlasts() { return FindComponent<PreviewSpeSelectSystem>()->ShownCount(); }
    // Counts the copies in use: a pool's copies are its children, and one that is out is active.
    // Zero after an effect means that everything was returned.
    static int OutOf(const Ref<ObjectPool>& pool) {
        return static_cast<int>(std::ranges::count_if(pool->Self().Children(),
                                                      [](const Ref<Object>& copy) { return copy->IsActiveSelf(); }));
    }
};

// One board, the shot dealt to it, and what must be left once it is ready again. The rows in after
// may be more than were laid, to check that the shot's own row is empty too.
struct BoardCase {
    std::string_view name;
    std::vector<std::string> rows;
    std::string deal;
    std::vector<std::string> after;
    int score;
    std::vector<std::string> sounds;
    // What a goal of that colour has counted.
    std::pair<ColorBubbleType, int> collected{ColorBubbleType::Blue, 0};
};

// The score counts ten points a bubble, the shot included. For the bomb that is two greens, two
// blues, the bomb and the shot, so 60. The lightning takes 2, 3, 2 and 3 bubbles from the four
// rows above it, plus itself and the shot, so 120.
TEST_F(AreaBoosters, EachBoosterOnTheBoardGoesOffWhenAShotTouchesIt) {
    const BoardCase cases[] = {
        {"bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBB*BBBBB"},
         R"("YellowBubble")",
         {"YYYYYYYYYYY", "GGGG..GGGG", "BBBB...BBBB", ".........."},
         6 * 10,
         {"ReadyEnergy", "18"},
         {ColorBubbleType::Blue, 2}},
        {"row bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBhBBBBB"},
         R"("YellowBubble")",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "...........", ".........."},
         12 * 10,
         {"21"},
         {ColorBubbleType::Blue, 10}},
        {"colour bomb",
         {"YYYYYYYYYYY", "GRGRGRGRGR", "BBBBBcBBBBB"},
         R"("RedBubble")",
         {"YYYYYYYYYYY", "G.G.G.G.G.", "BBBBB.BBBBB", ".........."},
         6 * 10,
         {"8"},
         {ColorBubbleType::Red, 6}},
        {"lightning",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "GGGGGGGGGG", "YYYYYlYYYYY"},
         R"("BlueBubble")",
         {"YYYY...YYYY", "GGGG..GGGG", "BBBB...BBBB", "GGGG..GGGG", "YYYYY.YYYYY"},
         12 * 10,
         {"19"},
         {ColorBubbleType::Green, 4}},
        {"two stars",
         {"GGGGGGYYYYY", ".....3...."},
         R"("BlueBubble")",
         {"...........", ".........."},
         13 * 10,
         {"20"},
         {ColorBubbleType::Green, 6}},
        {"star buff",
         {"GGGGGGGGGGG", "GGGGGGGGGG", "....RsR...."},
         R"("RedBubble")",
         {"...........", "..........", "..........."},
         25 * 10,
         {"52"},
         {ColorBubbleType::Green, 21}},
        {"three-star buff",
         {"GGGGGGGGGGG", "GGGGGGGGGG", "....BtB...."},
         R"("BlueBubble")",
         {"...........", "..........", "..........."},
         26 * 10,
         {},
         {ColorBubbleType::Green, 21}},
    };
    for (const BoardCase& board : cases) {
        Lay({.rows = board.rows, .deal = board.deal});
        Do("shoot 90; until ready");
        EXPECT_THAT(Board(static_cast<int>(board.after.size())), ElementsAreArray(board.after)) << board.name;
        EXPECT_EQ(Score(), board.score) << board.name;
        // Only a subset is asked for, since other sounds play too; an empty list asks for nothing.
        EXPECT_THAT(EventNames("sound"), IsSupersetOf(board.sounds)) << board.name;
        EXPECT_EQ(Logic().State().ExplodedBubbles[board.collected.first], board.collected.second) << board.name;
        // Every hold on the input has to be let go by the time the board is ready.
        EXPECT_EQ(Lock(), 0) << board.name;
        // Ten shots were dealt and one was fired: what the booster does costs no further shot.
        EXPECT_EQ(Launcher().NumBubblesLeft, 9) << board.name;
    }
}

// The shot is yellow, so a colour bomb that really went off would sweep the top row. That row
// stays whole, and the score is the blast alone: two greens, one blue, both bombs and the shot.
TEST_F(AreaBoosters, AColourBombCaughtInABlastOnlyShowsItsWhirl) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBc*BBBBBB"}, .deal = R"("YellowBubble")"});
    Do("shoot 90; wait 0.6");
    // Looked at while the effect still plays; the same pool must be back to zero at the end, or
    // the whirl was never returned.
    EXPECT_EQ(OutOf(FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::ColorBomb)), 1);
    Do("until ready; wait 1");
    EXPECT_THAT(Board(3), ElementsAre("YYYYYYYYYYY", "GGG..GGGGG", "BBB...BBBBB"));
    EXPECT_EQ(Score(), 6 * 10);
    EXPECT_EQ(OutOf(FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::ColorBomb)), 0);
}

// The colour bomb takes the red row, and the twenty-one bubbles below it land on the floor in eleven columns within a
// moment of each other: their points stand apart, not one over another.
TEST_F(AreaBoosters, ThePointsOfBubblesThatLandTogetherCanEachBeRead) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "YYYYYYYYYYY", "GGGGcGGGGG"}});
    Do("shoot 90");
    const Object& points = FindComponent<ScoreTextSystem>()->Self();
    int landed = 0;
    // Sixty looks, 0.05 s apart, follow the first three seconds after the shot.
    for (int frame = 0; frame < 60; ++frame) {
        Do("wait 0.05");
        std::vector<Vec3> held;
        for (const Ref<Object>& text : points.Children()) {
            // Only those still at full strength: a fading text rises out of the way.
            if (text->IsActiveSelf() && text->Alpha() == 1) held.push_back(text->Position());
        }
        for (std::size_t i = 0; i < held.size(); ++i) {
            for (std::size_t j = i + 1; j < held.size(); ++j) {
                // Two texts collide only when they are close both ways, under 0.5 across and under
                // 0.3 up or down. Points in one column pass if they are stacked far enough apart.
                EXPECT_FALSE(std::abs(held[i].x - held[j].x) < 0.5F && std::abs(held[i].y - held[j].y) < 0.3F)
                    << "two points at " << held[i].x << "," << held[i].y << " after " << frame * 0.05F << " s";
            }
        }
        landed = std::max(landed, static_cast<int>(held.size()));
    }
    // The pair check proves little unless many texts were up at once. Twelve are more than the
    // eleven columns, so a single line of texts would not be enough.
    EXPECT_GE(landed, 12);
}

TEST_F(AreaBoosters, ThreeStarsFlyOneAfterAnotherAndReportWhenTheyHaveArrived) {
    Lay({.rows = {"YYYYYYYYYYY"}});
    const Ref<Object> effect =
        PlayFx(FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::TwoStar), Vec3(0));
    // The effect is driven by hand here, without a star bubble, so the test also has to give it
    // back to its pool.
    ThreeStarParticles& flight = *effect->Get<ThreeStarParticles>();
    int arrived = 0;
    // With no targets there is nothing to wait for, so the callback runs at once, inside the call.
    flight.SetBubbleList({}, {Logic(), [&arrived] { ++arrived; }});
    EXPECT_EQ(arrived, 1);
    // All three go to a single target.
    flight.SetBubbleList({&At({0, 3})}, {Logic(), [&arrived] { ++arrived; }});
    // The report comes once for the whole flight, between 0.75 and 0.85 s after the start, and not
    // once for each star.
    Do("wait 0.75");
    EXPECT_EQ(arrived, 1);
    Do("wait 0.1");
    EXPECT_EQ(arrived, 2);
    ReturnToPool(effect);
}

// Six greens and five yellows are both large enough to be taken and the star may choose either, so
// the test accepts both results but not a mix of them.
TEST_F(AreaBoosters, AOneStarTakesOneOfTheGroupsLowOnTheBoard) {
    Lay({.rows = {"GGGGGGYYYYY", ".....1...."}, .deal = R"("BlueBubble")"});
    Do("shoot 90; until ready");
    EXPECT_THAT(Cells(0), AnyOf("GGGGGG.....", "......YYYYY"));
    EXPECT_EQ(Lock(), 0);
}

// Here the booster is the shot itself and works from the cell where it comes to rest, {3, 4} under
// the three full rows. The bomb thus reaches only {2, 4} and {2, 5}: two blues and the shot make
// 30. The colour bomb touches no coloured shot, so it takes nothing and scores its own 10.
TEST_F(AreaBoosters, EachBoosterShotFromTheLauncherGoesOffWhereItLands) {
    const BoardCase cases[] = {
        {"bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"},
         R"("Bomb")",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBB..BBBBB", ".........."},
         3 * 10,
         {"18"}},
        {"row bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "GGGG..GGGG"},
         R"("HorizontalBomb")",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", ".........."},
         9 * 10,
         {"21"}},
        {"colour bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"},
         R"("ColorBomb")",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", ".........."},
         10,
         {"8"}},
        {"lightning",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"},
         R"("Lightning")",
         {"YYYY..YYYYY", "GGG...GGGG", "BBBB..BBBBB", ".........."},
         8 * 10,
         {}},
        {"one star",
         {"GGGGGGGGGGG", "GGGGGGGGGG"},
         R"("OneStar")",
         {"...........", "..........", "..........."},
         22 * 10,
         {}},
        {"two stars",
         {"GGGGGGGGGGG", "GGGGGGGGGG"},
         R"("TwoStar")",
         {"...........", "..........", "..........."},
         22 * 10,
         {}},
    };
    for (const BoardCase& board : cases) {
        Lay({.rows = board.rows, .deal = board.deal});
        Do("shoot 90; until ready");
        EXPECT_THAT(Board(static_cast<int>(board.after.size())), ElementsAreArray(board.after)) << board.name;
        EXPECT_EQ(Score(), board.score) << board.name;
        EXPECT_THAT(EventNames("sound"), IsSupersetOf(board.sounds)) << board.name;
        EXPECT_EQ(Lock(), 0) << board.name;
    }
    // The count covers only the last board, the two stars; the bomb fired in the first case is no
    // longer in the log.
    EXPECT_EQ(CountEvents("Use_Bomb"), 0);
}

// The same board and shot as the bomb case above, laid alone so that its events are still there to
// be read.
TEST_F(AreaBoosters, AShotBombIsCountedAndShakesTheView) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"}, .deal = R"("Bomb")"});
    Do("shoot 90; until ready");
    EXPECT_EQ(CountEvents("Use_Bomb"), 1);
    EXPECT_THAT(EventNames("device"), Contains("vibrate"));
}

// The booster bar's row bomb clears the row of the bubble that the shot touches, or the top row.
TEST_F(AreaBoosters, TheBarsRowBombClearsTheRowThatItsShotTouches) {
    WriteAsset("templates/Bubbles/Purchasable.xml", R"(<Templates>
        <Object name="CircleBomb"><HorizontalBombPropBubble Type="HorizontalBomb"/><Falling/>
          <SpriteRenderer name="Picture" sprite="HorizontalBomb"/></Object>
      </Templates>)");
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"}, {"YYYYYYYYYYY", "GGGGGGGGGG", "...........", ".........."}},
        // Nothing stands in the way up to the top line, so the shot stops in the top row, and what hung from it falls.
        {{"YYYYY.YYYYY", "GGGG..GGGG"}, {"...........", ".........."}},
    };
    for (const auto& [rows, after] : cases) {
        Lay({.rows = rows});
        Launcher().CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::CircleBomb);
        // The first wait lets the new booster settle in the launcher before it is fired.
        Do("until ready; shoot 90; until ready");
        EXPECT_THAT(Board(static_cast<int>(after.size())), ElementsAreArray(after)) << rows.front();
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(AreaBoosters, AimingShowsWhatABoosterWillTake) {
    struct Case {
        std::string_view name;
        std::string deal;
        int marks;
        bool target;
    };
    // Aimed at the cell under the middle of a full row of eleven, in the spare row at the bottom: the ring of five
    // cells that the grid has, the row of ten, the pattern of the lightning in the rows above, nothing for a star.
    const Case cases[] = {
        {"bomb", R"("Bomb")", 5, false},
        {"row bomb", R"("HorizontalBomb")", 10, false},
        {"lightning", R"("Lightning")", 7, false},
        {"star", R"("TwoStar")", 0, true},
        {"colour bomb", R"("ColorBomb")", 0, false},
    };
    for (const Case& aim : cases) {
        // The row bomb's ten marks are the spare row 3, a short one. The bomb's five are its
        // landing cell {3, 4}, the two beside it and the two above, {2, 4} and {2, 5}.
        Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"}, .deal = aim.deal});
        AimAt(game, 90);
        EXPECT_EQ(ShownBlasts(), aim.marks) << aim.name;
        EXPECT_EQ(FindObject("Target")->Alpha() > 0, aim.target) << aim.name;
        // The held finger is let go and the shot played out, so that the next board starts without
        // an aim in progress.
        Do("release; until ready");
    }
}

TEST_F(AreaBoosters, AColourShotAimedBesideABombShowsTheBombsReach) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBB*BBBBB"}});
    AimAt(game, 90);
    // Inside the board the reach is complete: the bomb's cell and its six neighbours, against five
    // for a bomb that lands in the bottom row.
    EXPECT_EQ(ShownBlasts(), 7);
    // The target mark sits on the bomb that would go off, not on the cell where the shot would
    // land.
    EXPECT_EQ(Vec2(FindObject("Target")->Position()), Vec2(At({2, 5}).Self().Position()));
    // Aimed away from it, the marks go once the aim has turned.
    AimAt(game, 35);
    Do("wait 0.3");
    EXPECT_EQ(ShownBlasts(), 0);
}

TEST_F(AreaBoosters, AnAimThatLandsNowhereMarksNothing) {
    Lay({.rows = {".....R....."}, .deal = R"("Bomb")"});
    AimAt(game, 90);
    ASSERT_GT(ShownBlasts(), 0);
    // Off the walls and the top, and down past the launcher.
    float degrees = 31;
    // Turns the aim up one degree at a time until the path ends without a landing cell. AimAt runs
    // before each check, so targetPos belongs to the current angle, and the bound at 89 ends the
    // search if there is no such angle.
    for (AimAt(game, degrees); Shooter::Instance()->targetPos && degrees < 89; AimAt(game, degrees)) degrees += 1;
    // Tells a found angle from a search that merely ran into its bound.
    ASSERT_FALSE(Shooter::Instance()->targetPos);
    EXPECT_EQ(ShownBlasts(), 0);
    // Letting go of an aim without a landing cell must still bring the level back to ready, with
    // nothing held.
    Do("release; until ready");
    EXPECT_EQ(Lock(), 0);
}

TEST_F(AreaBoosters, TheColourBombSweepsTheShotsColourAsItWasWhenItTouched) {
    Lay({.rows = {"YYYYYYYYYYY", "RBRBRBRBRB", "BBBBBcBBBBB"}});
    // Holding a reference lets the test recognise this very bubble when the factory hands it out
    // again.
    const Ref<Bubble> shot = Launcher().currentBubble;
    Do("shoot 90");
    game.Until([&shot] { return !shot->IsLive(); }, "the shot to burst");
    // The shot's bubble is dealt again, in another colour, while the bomb still gathers itself.
    Ref<Bubble> dealt;
    // Draws red bubbles until the burst shot comes back, giving each wrong one back before the
    // next draw. Fifty tries keep the loop finite, and the assertion below stops the test if the
    // shot never turns up.
    for (int tries = 0; tries < 50 && dealt != shot; ++tries) {
        if (dealt) BubbleFactory::ReturnBubble(*dealt);
        dealt = BubbleFactory::Instance()->CreateColorBubble(ColorBubbleType::Red);
    }
    ASSERT_EQ(dealt, shot);
    // A bomb that read the colour from the bubble only now would find blue and sweep the blues.
    // Instead the five reds of row 1 go, and all the blues in rows 1 and 2 stay.
    dealt->AsColor()->ReplaceBubble(ColorBubbleType::Blue);
    Do("until ready");
    EXPECT_EQ(Cells(1), ".B.B.B.B.B");
    EXPECT_EQ(Cells(2), "BBBBB.BBBBB");
}

TEST_F(AreaBoosters, TheColourBombHoldsTheInputUntilItsTrailsHaveLanded) {
    // Eight rows of reds, long and short in turn, make 4 * 11 + 4 * 10 = 84 targets, enough to
    // keep trails leaving for a long time. The bomb hangs in a ninth row.
    std::vector<std::string> rows(8, "RRRRRRRRRRR");
    for (std::size_t row = 1; row < rows.size(); row += 2) rows[row] = "RRRRRRRRRR";
    rows.emplace_back("YYYYYcYYYYY");
    Lay({.rows = rows});
    const int reds = 4 * 11 + 4 * 10;
    Do("shoot 90");
    // LastShotBubble is tested first because it may be empty until the shot has left the launcher.
    game.Until([] { return Launcher().LastShotBubble && !Launcher().LastShotBubble->IsLive(); }, "the shot to land");
    // Well after the board's own pause, but before the last of the trails has left.
    Do("wait 1.2");
    // Guards the test's own timing: with 84 reds the sum is 0.5 + 0.03 * 85 = 3.05 s, so the look
    // after 1.2 s falls well inside the sweep.
    ASSERT_GT(0.5F + 0.03F * (reds + 1), 1.3F);
    EXPECT_GT(Lock(), 0);
    EXPECT_FALSE(RunningLevel()->CanPlayerShoot());
    Do("until ready; wait 1");
    EXPECT_EQ(Lock(), 0);
    // Trails and whirl come from different pools, and both must have all their copies back.
    EXPECT_EQ(OutOf(FxPool::Instance()->ColorBombTrailParticlesPool), 0);
    EXPECT_EQ(OutOf(FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::ColorBomb)), 0);
}

TEST_F(AreaBoosters, BoostersEndCleanlyWhenTheLevelIsLeftOrRestartedMidEffect) {
    const std::vector<std::string> boards[] = {
        {"GGGGGGGGGGG", "GGGGGGGGGG", ".....3....."}, {"GGGGGGGGGGG", "GGGGGGGGGG", "....RsR...."},
        {"YYYYYYYYYYY", "RBRBRBRBRB", "BBBBBcBBBBB"}, {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBlBBBBB"},
        {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBB*BBBBB"}, {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBhBBBBB"},
    };
    // Three delays catch each effect at different stages, so that callbacks still under way meet a
    // level that has been reset or left.
    for (const float after : {0.5F, 1.0F, 1.6F}) {
        for (const auto& rows : boards) {
            Lay({.rows = rows, .deal = R"("BlueBubble")"});
            Do(fmt::format("shoot 90; wait {}", after));
            Logic().RestartGame();
            Do("until ready; wait 3");
            EXPECT_EQ(Lock(), 0) << rows.back() << " after " << after;
            // A late callback from before the restart would burst bubbles on the new board. The
            // booster's own row must stand as it was laid.
            EXPECT_EQ(Cells(2), rows[2]) << rows.back() << " after " << after;
            // The restarted level has to be playable as well: one shot is taken and nine of ten
            // remain.
            EXPECT_EQ(Do("shoot 90; until ready; state")["level"]["shots"].As<int>(), 9);

            // The same moment again, but leaving the level instead of restarting it. The three
            // seconds give late callbacks time to run after the exit.
            Lay({.rows = rows, .deal = R"("BlueBubble")"});
            Do(fmt::format("shoot 90; wait {}", after));
            Logic().OnGameLose(LevelLoseType::Exit);
            Do("wait 3");
        }
    }
}

// The level can end only once the effect has let go of its hold, so an effect that never reports
// back would leave the test waiting for a popup.
TEST_F(AreaBoosters, ABoosterSetOffByTheLastShotLetsTheLevelEnd) {
    const std::vector<std::string> boards[] = {
        {"GGGGGGGGGGG", "GGGGGGGGGG", ".....3....."},
        {"YYYYYYYYYYY", "RBRBRBRBRB", "BBBBBcBBBBB"},
        {"GGGGGGGGGGG", "GGGGGGGGGG", "....RsR...."},
    };
    for (const auto& rows : boards) {
        Lay({.rows = rows, .shots = 1});
        Do("shoot 90");
        game.Until([this] { return !Popups().empty(); }, "the level to end");
        // Either ending will do, as the point is that the level ends at all and holds no lock
        // then.
        EXPECT_THAT(Popups(), AnyOf(Contains("OutOfBubblesPopup"), Contains("WinPopup"))) << rows.back();
        EXPECT_EQ(Lock(), 0) << rows.back();
        Do("quit");
    }
}

TEST_F(AreaBoosters, AStarHatchedInAWaveStillBurstsWhenTheShotHasBeenDealtAgain) {
    // The "+" gives the last shot back, and the launcher deals it from the very bubble that has just burst; the star
    // that hatches after it must still find its targets around the cell where the shot landed.
    WriteAsset("levels/2.json", fmt::format(R"({{"Number": 2, "NumBubbles": 1, "ShootTiles": ["RedBubble"], {}
        "Legend": {{"+": "RedBubble_Add", "t": "RedBubble_ThreeStarBuff"}},
        "Tiles": ["YYYYYYYYYYY", "YYYY+tYYYY"]}})",
                                            kFarGoal));
    LaunchIntoHub();
    Do("level 2; until ready");
    // Counts the yellows left in both rows; 11 and 8 of them are laid, 19 in all.
    const auto yellows = [] {
        int count = 0;
        for (int row = 0; row < 2; ++row) count += static_cast<int>(std::ranges::count(Cells(row), 'Y'));
        return count;
    };
    // Cell {2, 5} touches both {1, 4}, the + bubble, and {1, 5}, the star buff, so the red shot
    // completes a group of three and sets off both.
    Do("shoot 2 5; until ready");
    // The only shot was spent and one is left, so the + has paid it back.
    EXPECT_EQ(Launcher().NumBubblesLeft, 1);
    EXPECT_LT(yellows(), 19);
    EXPECT_EQ(Lock(), 0);
}

// The pickers, on boards that the shots have not touched.

TEST_F(AreaBoosters, TheStarBuffNeverDrawsTheFirstOfSeveralCandidates) {
    Lay({.rows = {"GGGGGGGGGGG"}});
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    // The draw is random, so a single pick could miss {0, 0} by luck; forty make that unlikely.
    for (int draw = 0; draw < 40; ++draw) {
        // Each pick stays claimed, as checked below. Without this the candidates would run out
        // after eleven draws.
        claims.Clear();
        const BubbleList picks = BuffBubbleManager::GetInstanse().GetStarBubbleList(1);
        ASSERT_THAT(picks, SizeIs(1));
        EXPECT_NE(picks.front()->At(), (Cell{0, 0}));
        EXPECT_TRUE(claims.IsClaimed(*picks.front()));
    }
    // The last one left is drawn all the same.
    Lay({.rows = {"G.........."}});
    claims.Clear();
    EXPECT_THAT(BuffBubbleManager::GetInstanse().GetStarBubbleList(1), ElementsAre(Ref<Bubble>(&At({0, 0}))));
}

TEST_F(AreaBoosters, StarsPassOverWhatTheyCannotTakeAndWhatIsClaimed) {
    Lay({.rows = {"ooooooooooo", "oooooooooo", "BBBBBBBBBBB"}});
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    claims.Clear();
    // The transparent bubbles cannot be taken, which leaves the eleven blues; with these claimed,
    // neither picker has a candidate.
    for (int column = 0; column < 11; ++column) claims.Claim(At({2, column}));
    EXPECT_THAT(BuffBubbleManager::GetInstanse().GetStarBubbleList(3), IsEmpty());
    EXPECT_THAT(StarBubble::ResolveFrom(GameInfo::Current().level, BoosterBubbleType::TwoStar, 2), IsEmpty());
    // What is let go may be picked again; never twice by one star.
    claims.Clear();
    const BubbleList picks = BuffBubbleManager::GetInstanse().GetStarBubbleList(3);
    // Raw pointers are enough to compare identity, since picks keeps the bubbles referenced. A
    // bubble picked twice would make the set smaller than the list.
    std::set<const Bubble*> picked;
    for (const Ref<Bubble>& pick : picks) {
        EXPECT_EQ(pick->Row, 2);
        picked.insert(pick.Get());
    }
    EXPECT_EQ(picked.size(), picks.size());
    // The next shot lets go of whatever is still claimed.
    Do("shoot 90; until ready");
    EXPECT_THAT(claims.cacheBubble(), IsEmpty());
}

TEST_F(AreaBoosters, AStarPicksNoMoreThanTheBoardHolds) {
    Lay({.rows = {"R.........B"}});
    CombinationBombManager::GetInstanse().Clear();
    EXPECT_THAT(BuffBubbleManager::GetInstanse().GetStarBubbleList(3), SizeIs(2));
    // The first picker has claimed both bubbles, so they must be let go before the second can find
    // them.
    CombinationBombManager::GetInstanse().Clear();
    EXPECT_THAT(StarBubble::ResolveFrom(GameInfo::Current().level, BoosterBubbleType::TwoStar, 0), SizeIs(2));
}

TEST_F(AreaBoosters, AStarTakesAGroupOnlyWhenItIsLargeEnough) {
    // Three reds are a group for the buff's plane, not for a star booster, which wants four.
    Lay({.rows = {"RRRBBBBBBBB"}});
    const Level& level = GameInfo::Current().level;
    // Any member stands for its group: {0, 1} lies in the three reds, {0, 5} in the eight blues.
    EXPECT_TRUE(BuffBubbleManager::GetInstanse().ResolveIsClear(At({0, 1})));
    EXPECT_FALSE(StarBubble::ResolveIsClear(level, At({0, 1})));
    EXPECT_TRUE(StarBubble::ResolveIsClear(level, At({0, 5})));
}

TEST_F(AreaBoosters, TheColourBombTakesExactlyTheShotsColour) {
    Lay({.rows = {"RRRvRRRBBBB", "BBBBBBBBBB"}});
    const Level& level = GameInfo::Current().level;
    const float top = GameInfo::Current().top;
    // Colours must match exactly, not merely overlap. Red finds the six plain reds and passes over
    // the blue-red bubble in column 3, while the two colours together find that one alone.
    EXPECT_THAT(ColorBombBubble::TargetsOfColor(level, ColorBubbleType::Red, top), SizeIs(6));
    EXPECT_THAT(ColorBombBubble::TargetsOfColor(level, ColorBubbleType::Blue | ColorBubbleType::Red, top),
                ElementsAre(Ref<Bubble>(&At({0, 3}))));
    // The lowest row first.
    EXPECT_EQ(ColorBombBubble::TargetsOfColor(level, ColorBubbleType::Blue, top).front()->Row, 1);
}

TEST_F(AreaBoosters, TheLightningPatternStaysOnTheGrid) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"}});
    const Level& level = GameInfo::Current().level;
    // From row 2 only rows 1 and 0 are reached.
    EXPECT_THAT(LightingBubble::GetPoses({2, 5}, level),
                ElementsAre(Cell{1, 4}, Cell{1, 5}, Cell{0, 4}, Cell{0, 5}, Cell{0, 6}));
    // A short row's pattern keeps to ten columns above it, and a long row's to eleven.
    for (const Cell cell : LightingBubble::GetPoses({2, 10}, level)) EXPECT_LT(cell.column, 10);
    // From the last cell of a short row both cells above exist, as column 10 is the last of a long
    // row; nothing lies above row 0.
    EXPECT_THAT(LightingBubble::GetPoses({1, 9}, level), ElementsAre(Cell{0, 9}, Cell{0, 10}));
}

TEST_F(AreaBoosters, ARunOfShakesBuzzesOnceAndStartsAgainAfterItEnds) {
    Lay({.rows = {"YYYYYYYYYYY"}});
    SharkSystem& shake = *FindComponent<SharkSystem>();
    const auto buzzes = [this] { return std::ranges::count(EventNames("device"), "vibrate"); };
    // Every request is counted as pending, but only the one that starts the run buzzes.
    for (int request = 0; request < 3; ++request) EventManager::RaiseEvent(SharkCam{});
    EXPECT_EQ(buzzes(), 1);
    EXPECT_EQ(shake.Pending(), 3);
    Do("wait 0.2");
    EXPECT_EQ(shake.Pending(), 0);
    EventManager::RaiseEvent(SharkCam{});
    EXPECT_EQ(buzzes(), 2);
    // Put away in the middle of a run, it still shakes when it comes back.
    shake.SetEnabled(false);
    shake.SetEnabled(true);
    EventManager::RaiseEvent(SharkCam{});
    EXPECT_EQ(buzzes(), 3);
    Do("wait 0.5");
    EXPECT_EQ(shake.Pending(), 0);
    // However the runs were cut short, the camera must come back to the origin and not keep a
    // leftover offset.
    EXPECT_EQ(Vec2(Camera::Main()->Self().Position()), Vec2(0));
}

}  // namespace
}  // namespace orbwright
