// A bomb with a one-star, two two-stars, and a pac-man with a row bomb: each played by a real shot, and the rules
// by which they choose their cells.
#include <algorithm>
#include <ranges>
#include <set>

#include "combos/bomb_combo_pickers.h"
#include "combos/double_star_combo_pickers.h"
#include "fusion_game.h"

namespace orbwright {
namespace {

using namespace testing;

using CellSet = std::set<std::pair<int, int>>;

// Rows of stones hold the board up without being picked, so the few colour bubbles among them are the only picks.
const std::vector<std::string> kStonesWithOneRed{"SSSSSSSSSSS", "SSSSSSSSSS",  "SSSSSRSSSSS",
                                                 "SSSSSSSSSS",  "SSSSSSSSSSS", "SSSSSSSSSS",
                                                 "SSSSSSSSSSS", "SSSSSSSSSS",  "SSSSS1SSSSS"};
const std::vector<std::string> kStonesWithSixColours{"SSSSSSSSSSS", "SSSSSSSSSS",  "SSRRSSSSBSS",
                                                     "SSSSSSSSSS",  "SSSSSGSSSSS", "SSSSSSSSSS",
                                                     "SYSSSSSSSYS", "SSSSSSSSSS",  "SSSSS3SSSSS"};
const std::vector<std::string> kFullBoard{"YYYYYYYYYYY", "GGGGGGGGGG",  "BBBBBBBBBBB", "RRRRRRRRRR", "YYYYYYYYYYY",
                                          "GGGGGGGGGG",  "BBBBBBBBBBB", "RRRRRRRRRR",  "GGGGGGGGGGG"};

std::vector<std::string> WithBottom(std::vector<std::string> rows, std::string bottom) {
    rows.back() = std::move(bottom);
    return rows;
}

CellSet AsCells(const CellPoints& points) {
    CellSet cells;
    for (const Vec2 point : points) cells.emplace(static_cast<int>(point.y), static_cast<int>(point.x));
    return cells;
}

// Runs of columns, each {row, first, last}.
CellSet Runs(std::initializer_list<std::array<int, 3>> runs) {
    CellSet cells;
    for (const auto& [row, first, last] : runs) {
        for (int column = first; column <= last; ++column) cells.emplace(row, column);
    }
    return cells;
}

CellSet CellsOf(const BubbleList& bubbles) {
    CellSet cells;
    for (const Ref<Bubble>& bubble : bubbles) cells.emplace(bubble->Row, bubble->Column);
    return cells;
}

TEST_F(Fusions, EachBombStarAndPacManPairFusesIntoItsOwnEffect) {
    const PairCase cases[] = {
        // The red is the one pick besides the see-through bubble left in the fused cell, which is drawn first and so
        // never taken. The bomb takes off after 0.55 s and flies the longest, 0.5 s; the stones round the red break.
        {"a bomb shot at a one-star",
         kStonesWithOneRed,
         "Bomb",
         {"SSSSSSSSSSS", "SSSS..SSSS", "SSSS...SSSS", "SSSS..SSSS", "SSSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSSS",
          "SSSSSSSSSS", "SSSSSoSSSSS", ".........."},
         7 * 10,
         {2, 5},
         1.05F,
         {"BombAndStarComboFuse", "BombAndStarComboFly", "BombAndStarCombo"}},
        // Seven picks, the see-through bubble among them, so every one is taken, with the red's pair; the stones round
        // each colour break. The stars set off after 1.67 s and land 0.25 s later, where the see-through bubble
        // goes first.
        {"two two-stars",
         kStonesWithSixColours,
         "TwoStar",
         {"SSSSSSSSSSS", "S...SSS..S", "S....SS...S", "S.....S..S", "SSSS...SSSS", "..SS..SS..", "...SSSSS...",
          "..SSSSSS..", "SSSSS.SSSSS", ".........."},
         39 * 10,
         {8, 5},
         1.92F,
         {"ThreeStarDoubleComboCharge", "ThreeStarDoubleCombo"}},
        // Facing right from the bottom row: a triangle seven cells wide rising six rows, less column 10 of the long
        // rows and what lies past the right edge.
        {"a row bomb shot at a pac-man",
         WithBottom(kFullBoard, "GGGGG>GGGGG"),
         "HorizontalBomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBB.BB", "RRRRRRR..R", "YYYYYYY...Y", "GGGGGG....", "BBBBBB.....",
          "RRRRR.....", "GGGGG......", ".........."},
         25 * 10,
         {8, 6},
         0.65F,
         {"PacManHorizontalComboOpen", "PacManHorizontalCombo"}},
        // The shot is the pac-man, so the triangle stands on its cell below the row bomb, facing left.
        {"a pac-man shot at a row bomb",
         WithBottom(kFullBoard, "GGGGGhGGGGG"),
         "PacManLeftHorizontal",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "R.RRRRRRRR", "Y..YYYYYYYY", "...GGGGGGG", "....BBBBBBB",
          "....RRRRRR", "......GGGGG", ".........."},
         19 * 10,
         {8, 4},
         0.65F,
         {"PacManHorizontalComboOpen", "PacManHorizontalCombo"}},
    };
    for (const PairCase& pair : cases) ExpectPair(pair);
}

TEST_F(Fusions, BombStarAndPacManPairsEndCleanly) {
    for (const auto& [special, deal] : {std::pair("1", "Bomb"), {"3", "TwoStar"}, {">", "HorizontalBomb"}}) {
        ExpectEndsCleanly({fmt::format("GGGGG{}GGGGG", special)}, deal);
        ExpectEndsCleanly(WithBottom(kFullBoard, fmt::format("GGGGG{}GGGGG", special)), deal);
    }
}

TEST_F(Fusions, TheBombOfAOneStarBlastsTwoCellsEachSideAndNeverColumnTen) {
    Lay({.rows = kFullBoard, .deal = "Bomb"});
    const Level& level = GameInfo::Current().level;
    struct Case {
        std::string_view what;
        Cell centre;
        CellSet window;
    };
    const Case cases[] = {
        {"on a long row", {4, 5}, Runs({{3, 3, 6}, {4, 3, 4}, {4, 6, 7}, {5, 3, 6}})},
        {"on a short row", {3, 5}, Runs({{2, 4, 7}, {3, 3, 4}, {3, 6, 7}, {4, 4, 7}})},
        {"at the right of a long row", {4, 10}, Runs({{3, 8, 9}, {4, 8, 9}, {5, 8, 9}})},
        {"at the left of a long row", {4, 0}, Runs({{3, 0, 1}, {4, 1, 2}, {5, 0, 1}})},
        {"in the top row", {0, 5}, Runs({{0, 3, 4}, {0, 6, 7}, {1, 3, 6}})},
    };
    for (const Case& window : cases) {
        EXPECT_EQ(AsCells(BombAndOneStarManager::GetPoses(window.centre.row, window.centre.column, level)),
                  window.window)
            << window.what;
    }
}

TEST_F(Fusions, ThePacManBitesATriangleByItsDirection) {
    Lay({.rows = kFullBoard, .deal = "Bomb"});
    const Level& level = GameInfo::Current().level;
    using enum PacManType;
    const CellSet cone = Runs({{7, 4, 5}, {6, 4, 6}, {5, 3, 6}, {4, 3, 7}, {3, 2, 7}, {2, 2, 8}});
    struct Case {
        std::string_view what;
        Cell centre;
        PacManType type;
        CellSet triangle;
    };
    const Case cases[] = {
        {"facing up and right", {8, 5}, RightVertical, cone},
        {"facing up and left", {8, 5}, LeftVertical, cone},
        {"facing right, its own cell and all",
         {8, 4},
         RightHorizontal,
         Runs({{8, 4, 10}, {7, 4, 9}, {6, 5, 9}, {5, 5, 8}, {4, 6, 8}, {3, 6, 7}, {2, 7, 7}})},
        {"facing left by the left edge",
         {8, 2},
         LeftHorizontal,
         Runs({{8, 0, 2}, {7, 0, 1}, {6, 0, 1}, {5, 0, 0}, {4, 0, 0}})},
    };
    for (const Case& bite : cases) {
        EXPECT_EQ(AsCells(PacManHorizontalManager::GetPoses(bite.centre.row, bite.centre.column, level, bite.type)),
                  bite.triangle)
            << bite.what;
    }
    EXPECT_EQ(std::ssize(AsCells(PacManHorizontalManager::GetPoses(8, 4, level, RightHorizontal))), 28);
    // Near the top the triangle is cut off: sideways it keeps its own row, upwards it starts a row higher.
    for (const auto& [type, lowest] : {std::pair(RightHorizontal, 3), {RightVertical, 2}}) {
        const CellSet cut = AsCells(PacManHorizontalManager::GetPoses(3, 5, level, type));
        ASSERT_FALSE(cut.empty());
        EXPECT_EQ(std::ranges::max(cut | std::views::keys), lowest);
    }
}

TEST_F(Fusions, TheStarsOfTwoTwoStarsNeverTakeTheFirstOfManyAndTakeAllOfAFew) {
    Lay({.rows = kFullBoard, .deal = "Bomb"});
    ThreeStarDoubleManager& picker = ThreeStarDoubleManager::GetInstanse();
    for (int draw = 0; draw < 20; ++draw) {
        const CellSet picked = CellsOf(picker.GetBubbleList(Logic(), nullptr));
        EXPECT_EQ(std::ssize(picked), ThreeStarDoubleManager::kStars);
        // The lowest row's leftmost is the first that the scan finds.
        EXPECT_FALSE(picked.contains({8, 0}));
    }

    Lay({.rows = WithBottom(kStonesWithSixColours, "SSSSSGSSSSS"), .deal = "Bomb"});
    const CellSet few = Runs({{8, 5, 5}, {6, 1, 1}, {6, 9, 9}, {4, 5, 5}, {2, 2, 3}, {2, 8, 8}});
    EXPECT_EQ(CellsOf(picker.GetBubbleList(Logic(), nullptr)), few);
    // A colour pick brings its group; the target comes again after its group.
    const BubbleList reds{GameInfo::Current().level.GetTile({2, 2})};
    EXPECT_EQ(std::ssize(picker.GetClearBubble(Logic(), reds)), 3);
}

TEST_F(Fusions, TheBombOfAOneStarPicksAWellSurroundedBubbleAndClaimsIt) {
    Lay({.rows = kFullBoard, .deal = "Bomb"});
    BombAndOneStarManager& picker = BombAndOneStarManager::GetInstanse();
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    for (int draw = 0; draw < 20; ++draw) {
        const BubbleList blast = picker.BombAndStar(Logic());
        ASSERT_FALSE(blast.empty());
        const Bubble& target = *blast.front();
        EXPECT_NE(target.At(), (Cell{8, 0})) << "the first candidate";
        // On a full board a surrounded one is nearly always found, and then the whole window goes with it.
        if (picker.GetIsHorse(target)) EXPECT_EQ(std::ssize(blast), 13);
        EXPECT_TRUE(claims.IsClaimed(target));
        claims.Clear();
    }

    struct Surround {
        std::string_view what;
        Cell cell;
        bool surrounded;
    };
    const Level& level = GameInfo::Current().level;
    for (const Surround& surround :
         {Surround{"amid colours", {4, 5}, true}, Surround{"in column 10, whose window is cut", {4, 10}, false},
          Surround{"in the bottom row", {8, 5}, false}}) {
        EXPECT_EQ(picker.GetIsHorse(*level.GetTile(surround.cell)), surround.surrounded) << surround.what;
    }
    Lay({.rows = kStonesWithOneRed, .deal = "Bomb"});
    picker.gameLogic = &Logic();
    EXPECT_FALSE(picker.GetIsHorse(*GameInfo::Current().level.GetTile({2, 5}))) << "amid stones";
}

TEST_F(Fusions, AClaimedPickIsSkippedUntilItBurstsDropsOrTheLevelIsLeft) {
    // A lone red among stones, and one more bubble: each pick takes the other one.
    Lay({.rows = WithBottom(kStonesWithOneRed, "SSSSSGSSSSS"), .deal = "Bomb"});
    BombAndOneStarManager& picker = BombAndOneStarManager::GetInstanse();
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    const Ref<Bubble> red = GameInfo::Current().level.GetTile({2, 5});
    EXPECT_EQ(picker.BombAndStar(Logic()).front(), red);
    EXPECT_TRUE(claims.IsClaimed(*red));
    // With the red claimed the green is the only candidate left.
    EXPECT_EQ(picker.GetHorse().front()->At(), (Cell{8, 5}));
    EXPECT_TRUE(picker.GetHorse().empty());

    Logic().DestroyBubbleFalling(*red);
    EXPECT_FALSE(claims.IsClaimed(*red)) << "dropped";

    Lay({.rows = kStonesWithOneRed, .deal = "Bomb"});
    const Ref<Bubble> again = GameInfo::Current().level.GetTile({2, 5});
    picker.BombAndStar(Logic());
    ASSERT_TRUE(claims.IsClaimed(*again));
    Lay({.rows = kStonesWithOneRed, .deal = "Bomb"});
    EXPECT_TRUE(claims.cacheBubble().empty()) << "a new level";
}

}  // namespace
}  // namespace orbwright
