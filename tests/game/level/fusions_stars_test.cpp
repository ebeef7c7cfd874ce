// A two-star fused with a bomb, a one-star or a pac-man, and a lightning fused with a one-star: stars fly from the
// fused cell to colour bubbles picked low on the board. Most boards here are stones with a few colour bubbles, so
// that the picks are exactly those.
#include "combos/bomb_and_three_star_manager.h"
#include "combos/flight_effects.h"
#include "fusion_game.h"

namespace orbwright {
namespace {

using namespace testing;

TEST_F(Fusions, EachStarPairSendsItsStars) {
    const PairCase cases[] = {
        // Each pick and the twelve cells around it blast together; column 10 of row 4 is outside every blast and
        // drops once its holds have gone.
        {"a bomb and a two-star",
         {"SSSSSSSSSSS", "SSSSSSSSSS", "SSRSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSYSS", "SSSSSSSSSS", "SBSSS3SSSSS"},
         "Bomb",
         {"SSSSSSSSSSS", "....SSSSSS", ".....SSSSSS", "....SS....", "SSSSSS.....", "...SSS....", "....SoSSSSS"},
         320,
         {6, 3},
         1.75F + 1.0F,
         {"BombAndThreeStarComboCharge", "BombAndThreeStarCombo", "BombAndThreeStarComboMark"}},
        // With a single pick one star flies, and its one-star goes off as it lands.
        {"a two-star and a one-star",
         {"SSSSSSSSSSS", "SSSSSSSSSS", "SSRSSSSSSSS", "SSSSSSSSSS", "SSSSS3SSSSS"},
         "OneStar",
         {"SSSSSSSSSSS", "S..SSSSSSS", "S...SSSSSSS", "S..SSSSSSS", "SSSSSoSSSSS"},
         70,
         {2, 2},
         1.983F + 0.1F + 0.25F,
         {"ThreeAndOneStarCharge", "ThreeAndOneStar"}},
        // Both picks become lightnings, which strike together at the end.
        {"a lightning and a one-star",
         {"SSSSSSSSSSS", "SSSSSSSSSS", "SSRSSSSSYSS", "SSSSSSSSSS", "SSSSS1SSSSS"},
         "Lightning",
         {"S...SSS...S", "S..SSSS..S", "S...SSS...S", "S..SSSS..S", "SSSSSoSSSSS"},
         200,
         {2, 2},
         1.55F + 1.0F,
         {"LightingAndOneStarCharge", "LightingAndOneStar", "LightingAndOneStarTrigger"}},
        // Three picks become pac-men, each facing a drawn way, and they all set off at the end. Iron holds every
        // way they could face, so that only the picks leave.
        {"a two-star and a pac-man",
         {"IIIIIIIIIII", "IIIIIIIIII", "IIRIIIIIRII", "IIIIIIIIII", "IIIIIIRIIII", "IIIIIIIIII", "IIIII>IIIII"},
         "TwoStar",
         {"IIIIIIIIIII", "IIIIIIIIII", "II.IIIII.II", "IIIIIIIIII", "IIIIII.IIII", "IIIIIIIIII", "IIIIIoIIIII"},
         30,
         {4, 6},
         2.03F + 1.1F,
         {"ThreeStarAndPacManCharge", "ThreeStarAndPacMan", "ThreeStarAndPacManTrigger"}},
    };
    for (const PairCase& pair : cases) ExpectPair(pair);
}

TEST_F(Fusions, StarPairsEndCleanly) {
    const std::pair<std::string_view, char> pairs[] = {
        {"Bomb", '3'}, {"OneStar", '3'}, {"Lightning", '1'}, {"TwoStar", '>'}};
    for (const auto& [deal, onBoard] : pairs) {
        SCOPED_TRACE(deal);
        // Nothing to pick: the stars stay at home.
        ExpectEndsCleanly({std::string(5, 'S') + onBoard + std::string(5, 'S')}, deal);
        ExpectEndsCleanly(
            {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGG" + std::string(1, onBoard) + "GGGGG"},
            deal);
    }
}

// The last of six stars lands after the fusion has given input back: the run lasts until it has, and only then are
// the stars put back, so that none is left out where it landed.
TEST_F(Fusions, SixStarsAllLandBeforeTheRunEnds) {
    const std::vector<std::string> rows{"SSSSSSSSSSS", "SSSSSSSSSS", "SRSSSSSSSYS", "SSSSSSSSSS",
                                        "SSRSSSSSBSS", "SSSSSSSSSS", "SGSSS3SSSGS"};
    const Cell picks[] = {{2, 1}, {2, 9}, {4, 2}, {4, 8}, {6, 1}, {6, 9}};
    Lay({.rows = rows, .deal = "OneStar"});
    Do("shoot 90");
    auto& fusions = CombinationBombManager::GetInstanse();
    game.Until([&] { return fusions.IsFusing(); }, "the fusion to start", 5);
    game.Until([&] { return !fusions.IsFusing(); }, "the fusion to end", 10);
    for (const Cell pick : picks) {
        const Ref<Bubble> left = GameInfo::Current().level.GetTile(pick);
        EXPECT_TRUE(!left || left->AsColor() == nullptr) << pick.row << "," << pick.column << " was not reached";
    }
    int carriers = 0;
    for (const Ref<ThreeStarDoubleParticles>& carrier : FindComponents<ThreeStarDoubleParticles>()) {
        if (!carrier->Self().IsActive()) continue;
        ++carriers;
        ASSERT_EQ(carrier->starPositionList.size(), carrier->starList.size());
        for (std::size_t index = 0; index < carrier->starList.size(); ++index) {
            EXPECT_FALSE(carrier->starList[index]->IsActiveSelf()) << "star " << index;
            EXPECT_EQ(carrier->starList[index]->Position(), carrier->starPositionList[index]) << "star " << index;
        }
    }
    EXPECT_EQ(carriers, 1);
    Do("until ready");
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Fusions, AStarBlastsTwelveCellsAndNeverColumnTen) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGGGGGGGG"}, .deal = "Bomb"});
    const Level& level = GameInfo::Current().level;
    struct Case {
        Cell centre;
        CellPoints cells;
    };
    const Case cases[] = {
        // A row of eleven: the rows beside lean left.
        {{2, 5}, {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        // A row of ten sits half a cell to the right: the rows beside lean right.
        {{1, 5}, {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
        // At the top right: no row above, and nothing in column 10.
        {{0, 9}, {{7, 0}, {8, 0}, {7, 1}, {8, 1}, {9, 1}}},
        // At the left edge.
        {{3, 0}, {{0, 2}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}}},
    };
    for (const Case& blast : cases) {
        EXPECT_THAT(BombAndThreeStarManager::GetPoses(blast.centre.row, blast.centre.column, level),
                    ElementsAreArray(blast.cells))
            << blast.centre.row << "," << blast.centre.column;
    }

    // Column 9 of a row of ten is its last cell; what lies beyond it holds no bubble.
    BombAndThreeStarManager& manager = BombAndThreeStarManager::GetInstanse();
    const BubbleList around = manager.BombListBubble(*level.GetTile({1, 9}), Logic());
    EXPECT_THAT(around, ElementsAre(level.GetTile({0, 8}), level.GetTile({0, 9}), level.GetTile({1, 7}),
                                    level.GetTile({1, 8}), level.GetTile({2, 8}), level.GetTile({2, 9})));
    EXPECT_THAT(manager.GetMatrice(2, 9), Not(Contains(level.GetTile({2, 10}))));
}

}  // namespace
}  // namespace orbwright
