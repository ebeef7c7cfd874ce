// Turkey levels: the turkey's path through the empty cells, its walk, the drops that follow it and its ride off at the
// top, played through the real game on drawn boards.
#include "features/turkey/turkey_bubble.h"
#include "features/turkey/turkey_manager.h"
#include "framework/config/configuration.h"
#include "game/level/board_game.h"
#include "level/level_utils.h"

namespace orbwright {
namespace {

using namespace testing;

constexpr std::string_view kTurkeyLevel = R"("turkeyBubble": true,)";

// A hollow in row 2 under a blue plug, and the turkey below the plug in the one free cell of the lowest row.
const std::vector<std::string> kPlugged = {"RRRRRRRRRRR", "RRRRRRRRRR", "GGGG...GGGG", "GGGGBBGGGG", "GGGGG.GGGGG"};

// A chimney from the top row down to a blue plug, with the turkey under the plug: tall enough that the top row lies
// above the screen, so the board can follow the turkey down.
const std::vector<std::string> kChimney = {"RRRRR.RRRRR", "RRRR..RRRR",  "GGGGG.GGGGG", "GGGG..GGGG",  "YYYYY.YYYYY",
                                           "YYYY..YYYY",  "RRRRR.RRRRR", "RRRR..RRRR",  "GGGGG.GGGGG", "GGGG..GGGG",
                                           "YYYYY.YYYYY", "YYYY..YYYY",  "RRRRR.RRRRR", "GGGGBBGGGG",  "RRRRR.RRRRR"};

class Turkey : public BoardGame {
protected:
    // Keeps the record of what the opening did, the turkey's arrival among it.
    void PlayTurkey(std::vector<std::string> rows, int shots = 5, std::string deal = R"("BlueBubble")") {
        Write({.shots = shots, .rows = std::move(rows), .deal = std::move(deal), .more = std::string(kTurkeyLevel)});
        if (!game.IsRunning()) LaunchIntoHub();
        ClearEvents();
        Do("level 2; until ready");
    }

    static TurkeyManager& Manager() { return TurkeyManager::GetInstanse(); }
    static Vec2 At(int column, int row) { return {static_cast<float>(column), static_cast<float>(row)}; }
    struct Board {
        int ground;
        std::size_t bubbles;
    };
    // Waits, a frame or two at a time, until the turkey has reached the top row; the board just before then.
    Board BoardBeforeTheTop() {
        const Level& level = GameInfo::Current().level;
        Board board{level.GetGround(), level.Bubbles().size()};
        for (int frame = 0; frame < 400 && !Manager().IsFinished(); ++frame) {
            board = {level.GetGround(), level.Bubbles().size()};
            Do("wait 0.03");
        }
        return board;
    }
    static int InTheAir() {
        return static_cast<int>(std::ranges::count_if(FindComponents<Falling>(), &Falling::IsFalling));
    }
};

TEST_F(Turkey, StartsInAFreeCellOfTheLowestRowButNeverInItsLastCandidateOrItsLastCell) {
    PlayTurkey({"RRRRRRRRRRR", "RRRRRRRRRR", "RR.RR.RRR.."});
    EXPECT_THAT(Manager().StartCandidates(), ElementsAre(At(2, 2), At(5, 2), At(9, 2)));
    EXPECT_THAT(Manager().TurkeyCell(), AnyOf(At(2, 2), At(5, 2)));
    const Vec2 cell = Manager().TurkeyCell();
    EXPECT_NEAR(Manager().Turkey()->Self().Position().x, GameInfo::Current().tilePositions[2][cell.x].x, 0.01F);
    EXPECT_EQ(Manager().Turkey()->Look(), TurkeyType::turkey_idle);
    EXPECT_EQ(Manager().Partner()->Look(), TurkeyBgType::partner_loop);
    EXPECT_EQ(CountSounds("60"), 1);
}

TEST_F(Turkey, FindsAPathOnlyThroughEmptyCellsAndWalksItToTheHighestCellOfItsRegion) {
    PlayTurkey(kPlugged);
    ASSERT_EQ(Manager().TurkeyCell(), At(5, 4));
    // The plug cuts the hollow off.
    EXPECT_THAT(Manager().Execute(At(5, 4), At(4, 2)), IsEmpty());
    EXPECT_THAT(Manager().Region(), IsEmpty());

    ClearEvents();
    Do("shoot 4 5; until ready");
    EXPECT_EQ(Row(3), "GGGG..GGGG");
    // Of the hollow's cells in row 2, the fill met (4, 2) first.
    EXPECT_EQ(Manager().TurkeyCell(), At(4, 2));
    EXPECT_THAT(Manager().Region(), Contains(At(6, 2)));
    EXPECT_NEAR(Manager().Turkey()->Self().Position().y, GameInfo::Current().tilePositions[2][4].y, 0.01F);
    EXPECT_EQ(CountSounds("61"), 1);
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);

    // The path runs from the target back to the start, one neighbour to the next, through empty cells alone.
    const std::vector<Vec2> path = Manager().Execute(At(6, 2), At(5, 4));
    ASSERT_GE(path.size(), 3U);
    EXPECT_EQ(path.front(), At(5, 4));
    EXPECT_EQ(path.back(), At(6, 2));
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Cell from{static_cast<int>(path[i].y), static_cast<int>(path[i].x)};
        const Cell to{static_cast<int>(path[i + 1].y), static_cast<int>(path[i + 1].x)};
        EXPECT_THAT(LevelUtils::NeighbourCells(from, GameInfo::Current().level.RowLength(from.row)), Contains(to));
        EXPECT_EQ(GameInfo::Current().level.GetTile(to), nullptr);
    }
}

TEST_F(Turkey, ALastShotThatLeavesTheTurkeyNoWayStillEndsTheLevelSoTheBotCanLose) {
    // One red shot, which makes no match. Into the turkey's own cell, it leaves the turkey nowhere to go.
    PlayTurkey(kPlugged, 1, R"("RedBubble")");
    Do("shoot 4 5; until ready");
    EXPECT_THAT(Manager().Path(), IsEmpty());
    EXPECT_TRUE(Logic().GameLost);
    EXPECT_THAT(Popups(), Contains("OutOfBubblesPopup"));

    // The bot keeps out of the turkey's cell, which leaves the turkey where it stands: a walk of one cell, which
    // checks the goals as well.
    PlayTurkey(kPlugged, 1, R"("RedBubble")");
    EXPECT_FALSE(Do("autoplay")["won"].As<bool>());
    EXPECT_TRUE(Logic().GameLost);
}

TEST_F(Turkey, ClimbsToTheTopWithTheBoardFollowingThenRidesOffAndWinsOnce) {
    struct Case {
        // A level whose board may not move keeps every row, and more than the ten that burst at the top are left.
        bool locked;
    };
    LaunchIntoHub();
    for (const auto& [locked] : {Case{false}, Case{true}}) {
        Write({.rows = kChimney,
               .deal = R"("BlueBubble")",
               .more = fmt::format(R"({} "lockHeight": {},)", kTurkeyLevel, locked)});
        Do("level 2; until ready");
        const int ground = GameInfo::Current().level.GetGround();
        ASSERT_EQ(Manager().TurkeyCell(), At(5, 14)) << locked;
        ASSERT_TRUE(FindObject("TopBarBackground") && FindObject("textroot")) << locked;
        ClearEvents();
        Do("shoot 14 5");
        // Rows six and more below the turkey dropped while it climbed, if the board could follow.
        const Board onTop = BoardBeforeTheTop();
        if (locked) {
            EXPECT_EQ(onTop.ground, ground) << locked;
        } else {
            EXPECT_LT(onTop.ground, ground - 1) << locked;
        }
        EXPECT_EQ(Manager().TurkeyCell().y, 0) << locked;
        EXPECT_EQ(Manager().Turkey()->Look(), TurkeyType::turkey_happy) << locked;
        // The top bar and the launcher's hint make way for the ride.
        EXPECT_FALSE(FindObject("TopBarBackground") || FindObject("textroot")) << locked;
        // The ten lowest rows drop away in one request, and each of their bubbles scores as it leaves.
        const int cleared = static_cast<int>(onTop.bubbles - GameInfo::Current().level.Bubbles().size());
        EXPECT_GT(cleared, 50) << locked;
        EXPECT_EQ(Logic().maxFaillNum, cleared) << locked;
        const int falling = InTheAir();
        EXPECT_GE(falling, cleared) << locked;
        const int score = Score();
        Do("wait 2");
        EXPECT_EQ(Score(), score + falling * Config().game.FailBubbleScore) << locked;
        EXPECT_TRUE(Manager().Partner()->IsRiding()) << locked;
        EXPECT_EQ(!GameInfo::Current().level.Bubbles().empty(), locked) << locked;

        Do("wait 5; until ready");
        EXPECT_TRUE(Logic().GameWon) << locked;
        EXPECT_FALSE(Manager().Partner()->IsRiding()) << locked;
        EXPECT_EQ(CountSounds("62"), 1) << locked;
    }
}

TEST_F(Turkey, ANewRuntimeStartsWithoutTheTurkeyOfTheLastOne) {
    PlayTurkey(kChimney);
    Do("shoot 14 5");
    BoardBeforeTheTop();
    ASSERT_TRUE(Manager().IsFinished());
    Do("quit");
    LaunchIntoHub();
    EXPECT_FALSE(Manager().IsFinished());
    EXPECT_FALSE(Manager().Turkey() || Manager().Partner());
    EXPECT_THAT(Manager().Region(), IsEmpty());
    EXPECT_THAT(Manager().Path(), IsEmpty());

    // And its first turkey level is a level like any other.
    Do("level 2; until ready");
    EXPECT_FALSE(Manager().IsFinished());
    EXPECT_EQ(Manager().TurkeyCell(), At(5, 14));
    EXPECT_EQ(Manager().Turkey()->Look(), TurkeyType::turkey_idle);
}

TEST_F(Turkey, TheBotWinsEveryTurkeyLevel) {
    LaunchIntoHub();
    for (const int level : {2, 4}) {
        Do(fmt::format("level Thanks {}; until ready", level));
        const Json result = Do("autoplay");
        EXPECT_TRUE(result["won"].As<bool>()) << level;
        EXPECT_TRUE(Manager().IsFinished()) << level;
    }
}

}  // namespace
}  // namespace orbwright
