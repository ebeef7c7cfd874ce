// Two specials that touch fuse into one effect, from level 17 on: each pair played by a real shot.
#include "fusion_game.h"

namespace orbwright {
namespace {

using namespace testing;

TEST_F(Fusions, EachPairFusesIntoItsOwnEffect) {
    // The blast takes six reds of row 3, six greens of row 4 and the bomb between those greens.
    // The 12 * 10 counts the twelve plain bubbles and not the bomb itself.
    const PairCase cases[] = {
        {"two bombs",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGG*GGGGG"},
         "Bomb",
         {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RR......RR", "GG.......GG", ".........."},
         12 * 10,
         {3, 3},
         0.567F,
         {"BombDoubleComboFuse", "BombDoubleCombo"}},
    };
    for (const PairCase& pair : cases) ExpectPair(pair);
}

TEST_F(Fusions, TwoBombsEndCleanly) {
    ExpectEndsCleanly({"GGGGG*GGGGG"}, "Bomb");
    ExpectEndsCleanly({"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGG*GGGGG"}, "Bomb");
}

TEST_F(Fusions, FusionsBeginAtLevelSeventeen) {
    const std::vector<std::string> rows{"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGG*GGGGG"};
    // The same board and shot on both sides of the limit, so the level is all that differs between
    // the two passes.
    for (const int level : {kLastLevelWithoutFusions, kLastLevelWithoutFusions + 1}) {
        Lay({.rows = rows, .deal = "Bomb", .level = level});
        Do("shoot 90; until ready");
        const bool fused = level > kLastLevelWithoutFusions;
        // Unfused, the bomb on the board goes off by itself, as the shot does: two small blasts, not one wide one.
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "BombDoubleCombo") > 0, fused) << level;
        // The wide blast takes six reds of row 3, columns 2 to 7; the separate ones take just
        // columns 4 and 5.
        EXPECT_EQ(Cells(3), fused ? "RR......RR" : "RRRR..RRRR") << level;
        Do("quit");
    }
}

// Sets the aim's answer, from ResolveCombination, beside the shot's, from IsPair, for the same two
// bubbles and without firing, so that the mark shown to the player and the real outcome cannot
// drift apart.
TEST_F(Fusions, TheAimMarksExactlyThePartnersThatWouldFuse) {
    struct Case {
        int level;
        std::string_view launcher;
        std::string_view onBoard;
        bool fuses;
    };
    const Case cases[] = {
        {kFusingLevel, "Bomb", "Bomb", true},
        {kFusingLevel, "OneStar", "Bomb", true},
        {kFusingLevel, "Bomb", "HorizontalBomb", false},
        {kFusingLevel, "ColorBomb", "ColorBomb", false},
        {kFusingLevel, "OneStar", "OneStar", false},
        {kFusingLevel, "PacManLeftHorizontal", "HorizontalBomb", true},
        {kFusingLevel, "TwoStar", "PacManRightVertical", true},
        {kFusingLevel, "Lightning", "PacManRightVertical", false},
        {kLastLevelWithoutFusions, "Bomb", "Bomb", false},
    };
    for (const Case& aim : cases) {
        // Each onBoard name must be an entry of kLegend, since the search result is dereferenced
        // at once.
        const auto letter = std::ranges::find(kLegend, aim.onBoard, &std::pair<char, std::string_view>::second)->first;
        // Five greens, the special and four greens make a short row of ten, which puts the special
        // at column 5, the cell read below.
        Lay({.rows = {"YYYYYYYYYYY", std::string(5, 'G') + letter + std::string(4, 'G')},
             .deal = aim.launcher,
             .level = aim.level});
        const Ref<Bubble> onBoard = GameInfo::Current().level.GetTile({1, 5});
        const bool real = CombinationBombManager::IsPair(*Launcher().currentBubble, *onBoard);
        const bool preview = CombinationBubbleManager::GetInstanse().ResolveCombination(Launcher().currentBubble.Get(),
                                                                                        onBoard.Get(), Logic());
        EXPECT_EQ(preview, aim.fuses) << aim.launcher << " and " << aim.onBoard << " on level " << aim.level;
        // IsPair is given two bubbles and no level, so its answer is compared only where fusions
        // are on.
        if (aim.level > kLastLevelWithoutFusions) EXPECT_EQ(real, aim.fuses) << aim.launcher << " and " << aim.onBoard;
    }
}

}  // namespace
}  // namespace orbwright
