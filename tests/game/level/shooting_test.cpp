/*
 * Plays shots on drawn or numbered levels through text commands such as "shoot 90; until ready",
 * then compares the board with what should be left. A board is given as one string per row, and
 * Row() reads it back the same way, so a test states its result as letters and dots. Some tests go
 * below the commands and call the level's logic, scroll or bubble factory directly to set up an
 * order of events that a plain shot would not give. "until ready" stands between an action and its
 * checks wherever the outcome depends on bursts, drops or scrolling having ended.
 */
#include "board_game.h"
#include "framework/config/configuration.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"
#include "shooter/previews.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;
using Shooting = BoardGame;

// The caller passes the bubble itself, taken from the launcher before the release, so that it can
// still be asked for its cell after the flight. The cell is read as soon as the launcher can shoot
// again, before the caller waits for the board to settle.
Cell FireAndLand(Playtest& game, const Bubble& shot) {
    game.Release();
    game.Until([] { return Shooter::Instance()->CanShoot(); }, "the flight to end");
    return shot.At();
}

// Plays levels 1 to 12 in turn at random angles until 2400 shots have had a marker. Shots without
// one are fired too, but do not count, and must end with no cell at all. The count is looked at
// between levels only, so the last level is still played until a popup ends it.
TEST_F(Shooting, EveryShotLandsInTheCellThatTheMarkerShowed) {
    constexpr int kAims = 2400;
    LaunchIntoHub(12);
    int marked = 0;
    for (int round = 0; marked < kAims; ++round) {
        Do(fmt::format("level {}; until ready", 1 + round % 12));
        while (Popups().empty()) {
            const float degrees = game.random.Range(30.5F, 149.5F);
            AimAt(game, degrees);
            // Read before the release, while the aim that it belongs to still stands.
            const auto cell = Shooter::Instance()->MarkedCell();
            const Cell landed = FireAndLand(game, *Launcher().currentBubble);
            ASSERT_EQ(landed, cell.value_or(Cell{Bubble::kNowhere, Bubble::kNowhere}))
                << "round " << round << " at " << degrees;
            marked += cell ? 1 : 0;
            Do("until ready");
            ASSERT_EQ(RunningLevel()->IsInputLocked, 0);
        }
    }
}

TEST_F(Shooting, TheBotWinsTheFirstDozenLevelsInOneRun) {
    Do("launch");
    for (int number = 1; number <= 12; ++number) {
        Do(fmt::format("level {}; until ready", number));
        // The boss level begins with its lesson.
        if (Popups() == std::vector<std::string>{"GuidePop"}) Do("tap GuideClose; wait 1; until ready");
        // A popup ends the level whether it was won or lost, so the check for the win popup comes
        // after the loop.
        while (Popups().empty()) {
            PlayShot(game, ChooseShot());
            Do("until ready");
            ASSERT_EQ(RunningLevel()->IsInputLocked, 0);
        }
        ASSERT_THAT(Popups(), Contains("WinPopup")) << number;
        EXPECT_EQ(Store().GetInt("next_level"), number + 1);
    }
}

// The two reds and the shot burst for 10 each, and the two blues that hung from the reds drop for
// 50 each: 30 + 100 = 130. The preview counts 2 because it marks the bubbles on the board, not the
// shot.
TEST_F(Shooting, AMatchIsPreviewedBurstsAndDropsWhatHungFromIt) {
    Play({.rows = {"GGGGGGGGGGG", "....RR....", "....B.B...."}});
    AimAt(game, 90);
    EXPECT_EQ(FindComponent<PreviewSelectSystem>()->ShownCount(), 2);
    Do("release; until ready");
    EXPECT_EQ(Row(1) + Row(2), std::string(21, '.'));
    EXPECT_EQ(Logic().State().Score, 3 * 10 + 2 * 50);
    EXPECT_THAT(EventNames("sound"), IsSupersetOf({"Shoot", "ClearColorBubbles", "Explode"}));
}

TEST_F(Shooting, TheRowsUpToTheTopRowHoldUpWhatHangsFromThem) {
    // The top row itself is empty, so only the level's TopRow keeps the green hook up once the reds have gone.
    struct Case {
        int topRow;
        std::vector<std::string> left;
    };
    for (const auto& [topRow, left] :
         {Case{1, {"GG........", ".G........."}}, Case{0, {"..........", "..........."}}}) {
        Play({.rows = {"...........", "GG......RR", ".G.......R."}, .more = fmt::format(R"("TopRow": {},)", topRow)});
        Do("shoot 2 9; until ready");
        EXPECT_EQ((std::vector{Row(1), Row(2)}), left) << "TopRow " << topRow;
    }
}

// Each board starts with 10 shots and one is fired, which leaves 9. Bursting "+" gives one back
// (10 - 1 + 1 = 10), and bursting "-" takes one more (10 - 1 - 1 = 8). The "i" beside the burst
// red is not removed but turns into a plain red, while "v" goes with the red shot and the single
// red beside it as the third of a match.
TEST_F(Shooting, CoversAndTwoColoursAnswerAShot) {
    struct Case {
        std::string row;
        std::string after;
        int shots;
    };
    const Case cases[] = {
        {"GGGGRiGGGG", "GGGG.RGGGG", 9}, {"GGGGR+GGGG", "GGGG..GGGG", 10}, {"GGGGR-GGGG", "GGGG..GGGG", 8},
        {"GGGcccGGGG", "GGGbBBGGGG", 9}, {"GGGBvRGGGG", "GGGB..GGGG", 9},
    };
    for (const auto& [row, after, shots] : cases) {
        Play({.rows = {"YYYYYYYYYYY", row}});
        Do("shoot 90; until ready");
        EXPECT_EQ(Row(1), after) << row;
        EXPECT_EQ(Launcher().NumBubblesLeft, shots) << row;
    }
}

TEST_F(Shooting, AShotBurstsTheSoapThatItGoesThrough) {
    // The lone red in the corner keeps red among the launcher's colours, since a colour that has
    // left the board is no longer dealt.
    Play({.rows = {"RYYYYYYYYYY", "GGGGGGGGGG", ".o...o...o.", "..........", ".....o....."}});
    Do("shoot 90; until ready");
    // The shot passes the soap in row 4 and comes to rest where the middle one of row 2 was; the
    // two that it did not go through are still in their cells.
    EXPECT_EQ(Row(2), ".T...R...T.");
    EXPECT_EQ(Row(4), "...........");
}

TEST_F(Shooting, ASwapTradesTheBubblesAndNeitherItNorAFlatAimFires) {
    Play({.rows = {"RRRRRBBBBBB"}, .deal = R"("RedBubble", "BlueBubble")"});
    EXPECT_THAT(Do("tap SwapBubblesIcon; until ready; state")["level"]["launcher"].As<std::vector<std::string>>(),
                ElementsAre("BlueBubble", "RedBubble"));
    // An angle of 4 degrees is too flat to fire, so the count is still 10 until the tap further up
    // the screen spends one.
    EXPECT_FALSE(Do("shoot 4")["fired"].As<bool>());
    EXPECT_EQ(Launcher().NumBubblesLeft, 10);
    Do("tap 700 900; until ready");
    EXPECT_EQ(Launcher().NumBubblesLeft, 9);
}

TEST_F(Shooting, TheAimCatchesUpWithADragWithinItsTurnTime) {
    Play({.rows = {"RBBBBBBBBBB"}});
    // The finger jumps to its new place in one move, and the aim is given 0.15 seconds to turn
    // there before the release.
    Do("press 200 1000; wait 0.2; move 940 1042; wait 0.15; release");
    EXPECT_NEAR(AngleOf(Launcher().LastShotDir), 45, 1);
}

// The wave holds two bubbles that it will burst later. The first is destroyed ahead of its turn
// and comes straight back from the pool as a new green at (1, 4). When its old turn comes the wave
// must leave it alone, so only columns 0 and 9 end up empty.
TEST_F(Shooting, AWaveSparesABubbleThatWasDealtAgainBeforeItsTurn) {
    Play({.rows = {"BBBBBBBBBBB", "G.......GG"}});
    Level& level = Logic().GetLevel();
    Bubble& first = *level.GetTile({1, 0});
    Logic().DestroyTiles({first, level.GetTile({1, 9})}, {});
    Logic().DestroyBubble(first, GameLogic::E_DesType::no, {});
    const Ref<Bubble> dealt = BubbleFactory::Instance()->CreateColorBubble(ColorBubbleType::Green);
    // The test means something only if the pool hands out the very same object again.
    ASSERT_EQ(dealt, &first);
    level.Place(*dealt, {1, 4});
    Do("until ready");
    EXPECT_EQ(Row(1), "....G...G.");
}

// The cell that is hit, (1, 4), has a bubble on every side, so there is nowhere to put the shot.
// It must be given up without leaving the player locked out of shooting.
TEST_F(Shooting, AShotWithNoFreeCellIsTakenBack) {
    Play({.rows = {"BBBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBBB"}});
    const Ref<Bubble> shot = BubbleFactory::Instance()->CreateColorBubble(ColorBubbleType::Red);
    Logic().HandleMatches(*shot, *Logic().GetLevel().GetTile({1, 4}), false);
    EXPECT_FALSE(shot->IsLive());
    EXPECT_TRUE(RunningLevel()->CanPlayerShoot());
}

TEST_F(Shooting, TheBoardGrowsDownwardsAndTheFieldKeepsItsGround) {
    // An unstaggered board still grows in rows of alternating length, and its short rows sit half a cell over.
    const Board boards[] = {
        {.rows = {"RBYRBYRBYRB", "GGGGGGGGGG"}},
        {.rows = {"RBYRBYRBYRB", "GGGGGGGGGGG"}, .more = R"("IsColumnsSame": true,)"},
    };
    // Copied, because the deal is filled in for each. No two shots in a row share a colour, so the
    // column under the middle grows instead of bursting.
    for (Board board : boards) {
        board.deal = R"("RedBubble", "BlueBubble", "YellowBubble", "RedBubble", "BlueBubble")";
        Play(board);
        for (int shot = 0; shot < 5; ++shot) Do("shoot 90.5; until ready");
        const GameInfo& info = GameInfo::Current();
        EXPECT_GT(info.level.RowCount(), 4) << board.more;
        // Every row that the shots added needs its row of positions, or the lookup below would run
        // past the end.
        ASSERT_EQ(info.tilePositions.size(), info.level.Tiles.size());
        for (const Ref<Bubble>& bubble : info.level.Bubbles()) {
            EXPECT_LT(glm::distance(Vec2(bubble->Self().Position()), info.tilePositions[bubble->Row][bubble->Column]),
                      0.001F)
                << board.more << " at " << bubble->Row << "," << bubble->Column;
        }
    }
}

TEST_F(Shooting, ATallFieldKeepsARowOnTheTopLineAsItMoves) {
    // The rows above the one on the top line hide under the bar, none of them cut in half, whichever way the field
    // moves, until the first row comes to rest there.
    for (const bool staggered : {true, false}) {
        SCOPED_TRACE(staggered ? "staggered" : "unstaggered");
        // One red on screen keeps red in the launcher; the red shot lands under the greens and bursts nothing.
        std::vector<std::string> rows;
        for (int row = 0; row < 16; ++row) rows.emplace_back(staggered && row % 2 == 1 ? "GGGGGGGGGG" : "GGGGGGGGGGG");
        rows[12].front() = 'R';
        Play({.rows = rows, .more = staggered ? "" : R"("IsColumnsSame": true,)"});
        const GameInfo& info = GameInfo::Current();
        const float topLine = RunningLevel()->CalculateTopLinePos().y;
        const auto rowOnTopLine = [&info, topLine] {
            const auto row = std::ranges::find_if(
                info.tilePositions, [topLine](const auto& cells) { return std::abs(cells[0].y - topLine) < 1e-3F; });
            // With no row on the line this gives the number of rows, which is why the first result
            // must be below 16.
            return static_cast<int>(row - info.tilePositions.begin());
        };
        const int first = rowOnTopLine();
        EXPECT_GT(first, 0);
        EXPECT_LT(first, 16);

        Do("shoot 90.5; until ready");
        // The shot opened a seventeenth row, and the field moved up by exactly one.
        EXPECT_EQ(rowOnTopLine(), first + 1);

        // Gathered first, so that the board does not change while it is being walked. The four
        // rows that stay fit on the screen, which brings row 0 down to the top line.
        BubbleList lowest;
        for (const Ref<Bubble>& bubble : info.level.Bubbles()) {
            if (bubble->Row > 3) lowest.push_back(bubble);
        }
        Logic().DestroyTiles(lowest, {});
        Do("until ready");
        EXPECT_EQ(rowOnTopLine(), 0);
        for (const Ref<Bubble>& bubble : info.level.Bubbles())
            EXPECT_NEAR(bubble->Self().Position().y, info.tilePositions[bubble->Row][bubble->Column].y, 1e-3F);
        Do("quit");
    }
}

TEST_F(Shooting, AScrollWaitsTheLongerOfTwoRequestsAndALongEffectsWaitIsNeverCutShort) {
    struct Case {
        bool firstIsLong;
        bool secondIsLong;
        // From the first request, which the second follows a frame later.
        float waited;
    };
    // A long request waits 1.4 seconds and a short one 0.7, each from its own frame. Long then
    // short ends at 1.4, as the short one would be over at 0.717; short then long ends at 1.417.
    // The check allows a frame and a half either way.
    const Case cases[] = {{true, false, 1.4F}, {false, true, 1.4F + 1 / 60.0F}, {false, false, 0.7F + 1 / 60.0F}};
    Play({.rows = {"GGGGGGGGGGG"}});
    GameScroll& scroll = *SceneRoot().FindDescendant("GameScroll")->Get<GameScroll>();
    for (const auto& [firstIsLong, secondIsLong, waited] : cases) {
        const double start = Time().now;
        scroll.PerformScroll(firstIsLong);
        game.Wait(1 / 60.0F);
        scroll.PerformScroll(secondIsLong);
        game.Until([] { return Lock() == 0; }, "the scroll");
        EXPECT_NEAR(Time().now - start, waited, 1.5 / 60) << firstIsLong << secondIsLong;
    }
}

// Rows 14 and 15 hold 11 + 10 = 21 bubbles. They leave the board and start to fall at once, while
// the field waits 0.7 seconds, or 1.4 after a long effect. The looks at 0.6, 0.9 and 1.5 seconds
// fall on either side of both waits.
TEST_F(Shooting, AFallingRequestDropsItsBubblesAndTheFieldFollowsAfterItsWait) {
    std::vector<std::string> rows;
    for (int row = 0; row < 16; ++row) rows.emplace_back(row % 2 == 0 ? "GGGGGGGGGGG" : "GGGGGGGGGG");
    for (const bool longEffect : {false, true}) {
        SCOPED_TRACE(longEffect ? "after a long effect" : "plain");
        Play({.rows = rows});
        const GameInfo& info = GameInfo::Current();
        const auto rowsFrom = [&info](int first) {
            BubbleList bubbles;
            for (const Ref<Bubble>& bubble : info.level.Bubbles()) {
                if (bubble->Row >= first) bubbles.push_back(bubble);
            }
            return bubbles;
        };
        const auto topRowY = [&info] { return info.tilePositions[0][0].y; };
        const float top = topRowY();
        const int score = Score();
        // Set before the request, which uses it up: the second drop below moves the field within
        // 0.9 seconds again.
        if (longEffect) Logic().SetIsTimeLen();
        const BubbleList lowest = rowsFrom(14);
        Logic().DestroyTiles(lowest, {}, true);
        EXPECT_EQ(Logic().maxFaillNum, 21);
        for (const Ref<Bubble>& bubble : lowest) {
            EXPECT_FALSE(info.level.Holds(*bubble));
            EXPECT_TRUE(bubble->Get<Falling>()->IsFalling());
        }
        Do("wait 0.6");
        EXPECT_EQ(topRowY(), top);
        EXPECT_GT(Lock(), 0);
        Do("wait 0.3");
        EXPECT_EQ(topRowY() == top, longEffect);
        Do("wait 0.6");
        EXPECT_LT(topRowY(), top);
        Do("until ready");
        EXPECT_EQ(Score(), score + 21 * Config().game.FailBubbleScore);

        // The long wait was for that drop alone; a smaller one leaves the most that fell at once.
        const float before = topRowY();
        // Row 13 is now the lowest, with 10 bubbles, so the highest number stays at 21.
        Logic().DestroyTiles(rowsFrom(13), {}, true);
        EXPECT_EQ(Logic().maxFaillNum, 21);
        Do("wait 0.9");
        EXPECT_LT(topRowY(), before);
        Do("quit");
    }
}

// Row 0 of sixteen lies above the view and row 15 within it. Switching off the picture alone is
// enough to make a bubble count as unseen, even though it keeps its cell.
TEST_F(Shooting, ABubbleIsSeenWhileItsPictureIsInView) {
    std::vector<std::string> rows;
    for (int row = 0; row < 16; ++row) rows.emplace_back(row % 2 == 0 ? "GGGGGGGGGGG" : "GGGGGGGGGG");
    Play({.rows = rows});
    const Level& level = GameInfo::Current().level;
    const auto seen = [&level](Cell cell) { return level.GetTile(cell)->AsColor()->Visible(); };
    EXPECT_FALSE(seen({0, 5}));
    EXPECT_TRUE(seen({15, 0}));
    EXPECT_TRUE(seen({15, 9}));
    level.GetTile({15, 0})->Picture().Self().SetActive(false);
    EXPECT_FALSE(seen({15, 0}));
}

// The shot bursts the last reds, so the next bubble in the launcher must be blue. The second board
// is then all red and draws on the pools again: a bubble kept under the wrong colour would show up
// as a red cell with another colour's picture, which the letters alone would not reveal.
TEST_F(Shooting, AColourThatHasLeftTheBoardLeavesTheLauncherAndItsPoolStaysTrue) {
    Play({.rows = {"BBBBBBBBBBB", "....RR...."}});
    Do("shoot 90; until ready");
    EXPECT_EQ(GetBubbleIconName(Launcher().currentBubble->AsTile()), "BlueBubble");
    Play({.rows = {"RRRRRRRRRRR", "RRRRRRRRRR"}});
    EXPECT_EQ(Row(0) + Row(1), std::string(21, 'R'));
    for (const Ref<Bubble>& bubble : GameInfo::Current().level.Bubbles())
        EXPECT_EQ(bubble->Picture().sprite->name, "RedBubble");
}

}  // namespace
}  // namespace orbwright
