// Row bombs and lightnings that fuse clear lines: a row and a column, a band above, a row and then another above it,
// and two rows picked by stars.
#include "combos/line_combo_pickers.h"
#include "fusion_game.h"

namespace orbwright {
namespace {

using namespace testing;

// Stones are never picked as the second row of a lightning and a row bomb, nor as a colour bubble by the stars, so
// boards of stones leave the random picks only one way to go.
const std::vector<std::string> kTwoRowsOfReds{"SSSSSSSSSSS", "SSSSSSSSSS", "SSRSSSSSSSS", "SSSSSSSRSS", "SSSSShSSSSS"};

TEST_F(Fusions, EachLinePairClearsItsLines) {
    const PairCase cases[] = {
        {"two row bombs: the fused row, and one column from the lowest row up",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGGhGGGGG"},
         "HorizontalBomb",
         {"YYYYY.YYYYY", "GGGGG.GGGG", "BBBBB.BBBBB", "RRRRR.RRRR", "...........", ".........."},
         14 * 10,
         {4, 4},
         0.4F,
         {"HorizontalBombDoubleFuse", "HorizontalBombDouble"}},
        {"two lightnings: a band four rows high above the fused cell",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGGlGGGGG"},
         "Lightning",
         {"YYY.....YYY", "GGG....GGG", "BBB.....BBB", "RRR....RRR", "GGGGG.GGGGG", ".........."},
         18 * 10,
         {3, 4},
         0.42F,
         {"LightingDoubleComboFuse", "LightingDoubleCombo"}},
        {"lightning and row bomb: the fused row, then the row of a pick above it",
         {"SSSSSSSSSSS", "RRRRRRRRRR", "SSSSSSSSSSS", "GGGGGGGGGG", "GGGGGhGGGGG"},
         "Lightning",
         {"...........", "..........", "...........", "..........", "...........", ".........."},
         920,
         {1, 3},
         3.25F,
         {"LightingAndHorizontalComboFuse", "LightingAndHorizontalTips", "LightingAndHorizontalCombo"}},
        {"row bomb and one-star: two picks become row bombs, and both rows go",
         kTwoRowsOfReds,
         "OneStar",
         {"SSSSSSSSSSS", "S..SSSSSSS", "...........", "..........", "...........", ".........."},
         280,
         {3, 0},
         1.9F,
         {"HorizontalAndOneStarComboFuse", "HorizontalAndOneStarComboFly", "HorizontalAndOneStarComboMark",
          "HorizontalAndOneStarCombo"}},
    };
    for (const PairCase& pair : cases) ExpectPair(pair);
}

TEST_F(Fusions, LinePairsEndCleanly) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"h", "HorizontalBomb"}, {"l", "Lightning"}, {"h", "Lightning"}, {"h", "OneStar"}};
    for (const auto& [onBoard, deal] : pairs) {
        SCOPED_TRACE(deal);
        // Nearly empty: the fused row is the top one, so there is no second row and no colour bubble to pick.
        ExpectEndsCleanly({fmt::format("SSSSS{}SSSSS", onBoard)}, deal);
        ExpectEndsCleanly(
            {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", fmt::format("GGGGG{}GGGGG", onBoard)}, deal);
    }
}

TEST_F(Fusions, TheStarsOfARowBombPickColourBubblesLowOnTheBoard) {
    Lay({.rows = kTwoRowsOfReds, .deal = "OneStar"});
    HorizontalAndOneStarManager& picker = HorizontalAndOneStarManager::GetInstanse();
    // Scanned from the lowest row up, the red in row 3 comes first, so it is not the first pick.
    const BubbleList first = picker.BombAndStar(Logic());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->At(), (Cell{2, 2}));
    EXPECT_TRUE(CombinationBombManager::GetInstanse().IsClaimed(*first.front()));
    // The pick stands first and again in its row.
    EXPECT_EQ(first.size(), 1 + GameInfo::Current().level.Tiles[2].size());
    const BubbleList second = picker.BombAndStar(Logic());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front()->At(), (Cell{3, 7}));
    // Nothing else is left to pick.
    EXPECT_THAT(picker.BombAndStar(Logic()), IsEmpty());

    // When every colour bubble lies in the first line, the second pick is taken in it all the same.
    Lay({.rows = {"SSSSSSSSSSS", "SSRSSSSRSS", "SSSSShSSSSS"}, .deal = "OneStar"});
    const BubbleList line = picker.BombAndStar(Logic());
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front()->At(), (Cell{1, 7}));
    Logic().DestroyBubble(*line.front(), GameLogic::E_DesType::no, {.transformVoids = true});
    const BubbleList again = picker.BombAndStar(Logic());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front()->At(), (Cell{1, 2}));

    // A new level forgets the lines that were taken.
    Lay({.rows = kTwoRowsOfReds, .deal = "OneStar"});
    EXPECT_THAT(picker.bubbleList, IsEmpty());
}

TEST_F(Fusions, RowBombAndOneStarWithNothingToPickGivesInputBack) {
    Lay({.rows = {"SSSSSSSSSSS", "SSSSSSSSSS", "SSSSShSSSSS"}, .deal = "OneStar"});
    Do("shoot 90; until ready");
    EXPECT_EQ(Lock(), 0);
    EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing());
    EXPECT_THAT(EventNames("sound"), Contains("HorizontalAndOneStarComboFuse"));
    ExpectNoStrayBubble("nothing to pick");
}

TEST_F(Fusions, TheLinesOfRowBombsAndLightningsReachWhereTheyShould) {
    struct Case {
        std::string_view what;
        std::vector<std::string> rows;
        Cell fused;
        std::vector<Cell> taken;
    };
    const auto cellsOf = [](const BubbleList& bubbles) {
        std::vector<Cell> cells;
        for (const Ref<Bubble>& bubble : bubbles) cells.push_back(bubble->At());
        return cells;
    };
    const std::string longRow(11, 'R');
    const std::string shortRow(10, 'R');
    std::vector<std::string> deep;
    for (int row = 0; row < 15; ++row) deep.push_back(row % 2 == 0 ? longRow : shortRow);
    deep[1] = "RRRRRhRRRR";
    std::vector<Cell> deepTaken;
    for (int column = 0; column < 10; ++column) deepTaken.push_back({1, column});
    for (int row = 14; row >= 2; --row) deepTaken.push_back({row, 5});
    // Called on the board as it stands, so the fused cell still holds its row bomb.
    const Case columns[] = {
        {"the eleventh column is only in the long rows",
         {longRow, shortRow, longRow, shortRow, "RRRRRRRRRRh"},
         {4, 10},
         {{4, 0},
          {4, 1},
          {4, 2},
          {4, 3},
          {4, 4},
          {4, 5},
          {4, 6},
          {4, 7},
          {4, 8},
          {4, 9},
          {4, 10},
          {4, 10},
          {2, 10},
          {0, 10}}},
        {"the column runs thirteen rows up from the lowest row that holds a bubble, and stops below the fused one",
         deep,
         {1, 5},
         deepTaken},
    };
    for (const Case& column : columns) {
        SCOPED_TRACE(column.what);
        Lay({.rows = column.rows, .deal = "HorizontalBomb"});
        EXPECT_THAT(cellsOf(HorizontalBombDoubleManager::GetInstanse().BombDouble(Logic(), column.fused)),
                    ElementsAreArray(column.taken));
    }

    const Case bands[] = {
        {"fused in row 2, only rows 1 and 0 are in the band",
         {longRow, shortRow, "RRRRRlRRRRR", shortRow},
         {2, 5},
         {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}},
        {"above a row that sits to the right, the band reaches the eleventh column",
         {longRow, shortRow, longRow, "RRRRRRRRRl"},
         {3, 9},
         {{2, 8}, {2, 9}, {2, 10}, {1, 7}, {1, 8}, {1, 9}, {0, 8}, {0, 9}, {0, 10}}},
    };
    for (const Case& band : bands) {
        SCOPED_TRACE(band.what);
        Lay({.rows = band.rows, .deal = "Lightning"});
        EXPECT_THAT(cellsOf(LightingDoubleManager::GetInstanse().GetBubbleList(Logic(), band.fused)),
                    ElementsAreArray(band.taken));
    }
}

TEST_F(Fusions, TheSecondRowOfALightningAndARowBombLiesAboveTheLastRowTaken) {
    // Stones are never picked, so only the reds of row 1 can be.
    Lay({.rows = {"SSSSSSSSSSS", "RRRRRRRRRR", "SSSSSSSSSSS", "SSSSSSSSSS", "SSSSShSSSSS"}, .deal = "Lightning"});
    LightingAndHorizontalManager& picker = LightingAndHorizontalManager::GetInstanse();
    // Another fusion's empty row leaves no line: the pick lies above this fusion's own row.
    EXPECT_THAT(picker.GetBubbleList(Logic(), 5), IsEmpty());
    const BubbleList aboveOwn = picker.GetRandomBubble(2);
    ASSERT_EQ(aboveOwn.size(), 1U);
    EXPECT_EQ(aboveOwn.front()->Row, 1);
    EXPECT_THAT(picker.GetRandomBubble(1), IsEmpty());
    // With a line remembered, the pick lies above it, whatever this fusion's own row.
    EXPECT_EQ(picker.GetBubbleList(Logic(), 3).size(), 10U);
    const BubbleList aboveLine = picker.GetRandomBubble(1);
    ASSERT_EQ(aboveLine.size(), 1U);
    EXPECT_EQ(aboveLine.front()->Row, 1);
    // Nothing lies above the top row.
    picker.GetBubbleList(Logic(), 0);
    EXPECT_THAT(picker.GetRandomBubble(4), IsEmpty());

    Lay({.rows = {"SSSSShSSSSS"}, .deal = "Lightning"});
    EXPECT_THAT(picker.huancunList, IsEmpty());
}

}  // namespace
}  // namespace orbwright
