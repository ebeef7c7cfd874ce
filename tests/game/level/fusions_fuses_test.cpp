// A colour bomb fused with a bomb, a lightning, a row bomb or a two-star: fuses fly to picked colour bubbles and turn
// them into the partner's kind, and those go off. And the pick of those colour bubbles.
#include "bubbles/goal_bubbles.h"
#include "combos/combination_combo_effect_pool.h"
#include "fusion_game.h"
#include "level/level_utils.h"

namespace orbwright {
namespace {

using namespace testing;

const std::vector<std::string> kFuller{"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGGcGGGGG"};
const std::vector<std::string> kNearlyEmpty{"GGGGGcGGGGG"};

constexpr std::array<std::string_view, 4> kPartners{"Bomb", "Lightning", "HorizontalBomb", "TwoStar"};

class FuseFusions : public Fusions {
protected:
    // A board at level 40 that is not shot at, with gems, iced bubbles and stones besides the legend of every fusion.
    void LayStill(const std::vector<std::string>& rows, std::string_view goals = kFarGoal) {
        WriteAsset(fmt::format("levels/{}.json", kFusingLevel),
                   fmt::format(R"({{"Number": {}, "NumBubbles": 10, "ShootTiles": ["RedBubble"], {}
                                    "Legend": {{"c": "ColorBomb", "S": "Stone", "g": "GemBubbleBlue",
                                               "i": "RedBubble_Ice", "*": "Bomb", "3": "TwoStar"}},
                                    "Tiles": ["{}"]}})",
                               kFusingLevel, goals, fmt::join(rows, R"(", ")")));
        WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
        if (!game.IsRunning()) LaunchIntoHub(kFusingLevel + 1);
        Do(fmt::format("level {}; until ready", kFusingLevel));
        ClearEvents();
    }

    static BubbleList Pick(int count) {
        return CombinationBubbleManager::GetInstanse().GetBubbleList(Logic(), nullptr, count);
    }
    static Ref<Bubble> At(int row, int column) { return GameInfo::Current().level.GetTile({row, column}); }
};

TEST_F(FuseFusions, EachPairTurnsPicksIntoItsPartner) {
    // The new specials all go off at once: after the first wait, one fuse step per pick and the closing wait. The
    // two-stars made by the colour bomb then gather and send their stars. What they take bursts one bubble a step,
    // outward from the cell where the shot landed, and each probe has its place in that order.
    constexpr float kBurstStep = 0.016F;
    const PairCase cases[] = {
        {"colour bomb and bomb",
         kFuller,
         "Bomb",
         {"YYY........", ".G........", "...........", "..........", "...........", ".........."},
         690,
         {2, 0},
         0.95F + 10 * 0.03F + 0.8F + 6 * kBurstStep,
         {"ColorBombAndBombCombo", "ColorBombAndBombComboFuse"}},
        {"colour bomb and lightning",
         kFuller,
         "Lightning",
         {".....Y.....", "....G.....", "...BBB..B.B", "..RRRR.RRR", "..GGGoGGGGG", ".........."},
         340,
         {0, 10},
         0.95F + 6 * 0.03F + 0.8F + 6 * kBurstStep,
         {"ColorBombAndLightingCombo", "ColorBombAndLightingComboFuse"}},
        {"colour bomb and row bomb",
         kFuller,
         "HorizontalBomb",
         {"...........", "..........", "...........", "..........", "...........", ".........."},
         1370,
         {0, 9},
         0.55F + 5 * 0.03F + 0.8F + 5 * kBurstStep,
         {"ColorBombAndHorizontalCombo", "ColorBombAndHorizontalComboFuse"}},
        {"colour bomb and two-star",
         kFuller,
         "TwoStar",
         {"...........", "..........", "...........", "..........", "...........", ".........."},
         920,
         {0, 2},
         0.95F + 0.5F + 5 * 0.03F + 0.6F + 1.25F + 0.8F + 11 * kBurstStep,
         {"ColorBombAndThreeStar", "ColorBombAndThreeStarFuse", "NewThreeStar"}},
    };
    for (const PairCase& pair : cases) ExpectPair(pair);
}

TEST_F(FuseFusions, EachPairEndsCleanly) {
    for (const std::string_view partner : kPartners) {
        SCOPED_TRACE(partner);
        ExpectEndsCleanly(kNearlyEmpty, partner);
        ExpectEndsCleanly(kFuller, partner);
    }
}

// The new two-stars send their stars after the fusion's own run has ended: input and the judging of the level wait
// for the last of them.
TEST_F(FuseFusions, MadeTwoStarsHoldTheLevelUntilTheirStarsHaveLanded) {
    Lay({.rows = kFuller, .deal = "TwoStar"});
    Do("shoot 90");
    game.Until([] { return CombinationBombManager::GetInstanse().IsFusing(); }, "the fusion to start", 5);
    // The fusion's run gives its lock back at 2.2 s; the stars land 2.05 s later.
    Do("wait 3.5");
    EXPECT_GT(Lock(), 0);
    EXPECT_TRUE(CombinationBombManager::GetInstanse().IsFusing());
    Do("wait 1; until ready");
    EXPECT_EQ(Lock(), 0);
    EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing());
}

// A gem or an iced bubble that a fuse turns is taken off the board as a gem would be, and counts towards the goal.
TEST_F(FuseFusions, ConvertedGemsCountAndIcedPicksLeaveNothingBehind) {
    LayStill({"gigigigigig", "igigigigig", "gigigcgigig"}, R"("Goals": [{"Kind": "CollectGemsGoal", "Amount": 99}],)");
    const int gems = static_cast<int>(std::ranges::count_if(
        GameInfo::Current().level.Bubbles(), [](const Ref<Bubble>& bubble) { return bubble.Is<GemBubble>(); }));
    const Ref<Bubble> colorBomb = At(2, 5);
    const FusedBubble fused{colorBomb->At(), colorBomb->Self().Position()};
    Logic().DestroyBubble(*colorBomb, GameLogic::E_DesType::no, {.transformVoids = true});
    Logic().Start(CombinationBombManager::GetInstanse().ColorBombAndHorizontalCombo(fused));
    Do("wait 1.6; until ready");
    const auto left = std::ranges::count_if(GameInfo::Current().level.Bubbles(),
                                            [](const Ref<Bubble>& bubble) { return bubble.Is<GemBubble>(); });
    EXPECT_LT(left, gems);
    EXPECT_EQ(Logic().State().CollectedGems, gems - left);
    EXPECT_EQ(Lock(), 0);
    ExpectNoStrayBubble("iced picks");
}

// Picks that burst while their fuses fly are not turned: nothing is made in their cells.
TEST_F(FuseFusions, APickThatBurstMeanwhileGetsNoBomb) {
    LayStill({"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBcBBBBB"});
    const Ref<Bubble> colorBomb = At(2, 5);
    const FusedBubble fused{colorBomb->At(), colorBomb->Self().Position()};
    Logic().DestroyBubble(*colorBomb, GameLogic::E_DesType::no, {.transformVoids = true});
    Logic().Start(CombinationBombManager::GetInstanse().ColorBombAndBombCombo(fused));
    // The fuses are on their way.
    Do("wait 1.1");
    for (const Ref<Bubble>& bubble : GameInfo::Current().level.Bubbles()) {
        if (bubble->AsColor() != nullptr) Logic().DestroyBubble(*bubble, GameLogic::E_DesType::hit, {});
    }
    Do("wait 2; until ready");
    EXPECT_THAT(Board(3), Each(Not(HasSubstr("*"))));
    EXPECT_EQ(Lock(), 0);
    ExpectNoStrayBubble("picks that burst");
}

// Each effect stays out for as long as the fusion uses it, and none stays out for good.
TEST_F(FuseFusions, EffectsOutlastTheirUseAndThenGoBack) {
    using enum CombinationComboType;
    const std::pair<CombinationComboType, float> uses[] = {
        // The swirls close when the fuses have set off: at most ten of them, or five after a further half second.
        {ColorBombAndBombParticles, 0.95F + 10 * 0.03F},
        {ColorBombAndLightingParticles, 0.95F + 6 * 0.03F},
        {ColorBombAndHorizontalParticles, 0.55F + 5 * 0.03F},
        {ColorBombAndThreeStarParticles, 0.95F + 0.5F + 5 * 0.03F},
        // The fuses fly; the bomb's is put away when it lands.
        {ColorBombAndBombTrailParticles, 0.3F},
        {ColorBombAndLightingFuseParticles, 0.2F},
        {ColorBombAndHorizontalFuseParticles, 0.2F},
        {ColorBombAndThreeStarFuseParticles, 0.2F},
        // The puffs are put away at the end of the run, from the first landing: the closing wait and the fuse steps
        // that follow it, less the flight.
        {ColorBombAndBombCreateBomb, 0.8F + 9 * 0.03F - 0.3F},
        {ColorBombAndLightingEjectParticles, 0.8F + 5 * 0.03F - 0.2F},
        {ColorBombAndHorizontalEjectParticles, 0.8F + 4 * 0.03F - 0.2F},
        {ColorBombAndThreeStarEjectParticles, 0.5F + 0.6F + 4 * 0.03F - 0.2F},
        // A made two-star gathers, and then its stars fly.
        {ColorBombAndThreeStarCreateParticles, 1.25F + 0.8F},
    };
    LayStill(kNearlyEmpty);
    const CombinationComboEffectPool& pool = *CombinationComboEffectPool::instance();
    for (const auto& [type, seconds] : uses) {
        const UseRef<Object> effect = pool.Take(type, Vec3(0));
        Do(fmt::format("wait {}", seconds + 0.05F));
        EXPECT_TRUE(effect && effect->IsActive())
            << "effect " << static_cast<int>(type) << " is gone before its use ends";
        Do("wait 5");
        EXPECT_FALSE(effect && effect->IsActive()) << "effect " << static_cast<int>(type) << " stays out";
    }
}

// The pick: up to n resting colour bubbles of the lowest rows, no two touching and no more than two a row.
TEST_F(FuseFusions, PicksAreSpreadOverTheLowestRows) {
    LayStill({"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGGGGGGGG", "YYYYYYYYYY"});
    const Level& level = GameInfo::Current().level;
    for (int round = 0; round < 40; ++round) {
        const BubbleList picked = Pick(10);
        ASSERT_FALSE(picked.empty());
        EXPECT_LE(picked.size(), 10U);
        for (const Ref<Bubble>& bubble : picked) {
            EXPECT_LE(CombinationBubbleManager::GetRowBubbleNum(picked, bubble->Row), 2) << "row " << bubble->Row;
            for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, bubble->At()))
                EXPECT_THAT(picked, Not(Contains(neighbour)))
                    << bubble->Row << "," << bubble->Column << " touches another";
        }
    }
}

// With two or more left, the draw never takes the first in scan order: the leftmost of the lowest row.
TEST_F(FuseFusions, ThePickNeverDrawsTheFirstCandidateWhileOthersRemain) {
    LayStill({"YYYYYYYYYYY", "SSGSSGSSGS"});
    std::set<int> columns;
    for (int round = 0; round < 100; ++round) {
        const BubbleList picked = Pick(1);
        ASSERT_EQ(picked.size(), 1U);
        EXPECT_NE(picked.front(), At(1, 2));
        if (picked.front()->Row == 1) columns.insert(picked.front()->Column);
    }
    EXPECT_THAT(columns, ElementsAre(5, 8));

    // Alone, it is taken.
    LayStill({"SSSSSSSSSSS", "SSGSSSSSSS"});
    EXPECT_THAT(Pick(1), ElementsAre(At(1, 2)));
}

// Claimed and falling bubbles, other kinds and the rows above the lowest eleven are never picked; the pick claims
// nothing.
TEST_F(FuseFusions, ThePickTakesOnlyRestingUnclaimedColourBubblesOfElevenRows) {
    std::vector<std::string> rows{"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB"};
    for (int row = 3; row < 14; ++row) rows.emplace_back(row % 2 == 1 ? "SSSSSSSSSS" : "SSSSSSSSSSS");
    rows[3] = "S*SGSSGSRS";
    rows.back() = "SSS3SSSSGS";
    LayStill(rows);
    CombinationBombManager& manager = CombinationBombManager::GetInstanse();
    manager.Claim(*At(3, 3));
    At(3, 6)->Get<Falling>()->Fall(Falling::Exit::Hop, {});
    const std::size_t claimed = manager.cacheBubble().size();
    std::set<std::pair<int, int>> cells;
    for (int round = 0; round < 40; ++round) {
        for (const Ref<Bubble>& bubble : Pick(5)) cells.insert({bubble->Row, bubble->Column});
    }
    EXPECT_THAT(cells, ElementsAre(Pair(3, 8), Pair(13, 8)));
    EXPECT_EQ(manager.cacheBubble().size(), claimed);
}

TEST_F(FuseFusions, APickLeavesItsCoverBehindAsItWouldBurst) {
    // The star buff sends its plane when its bubble is turned into a lightning, as when it bursts.
    for (const bool covered : {false, true}) {
        Lay({.rows = {"SSSSSSSSSSS", "SSSSSSSSSS", covered ? "SSSSSsSSSSS" : "SSSSSRSSSSS", "..........",
                      ".....c....."},
             .deal = "Lightning"});
        Do("shoot 90; until ready");
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "52") > 0, covered) << covered;
        EXPECT_EQ(Lock(), 0);
        Do("quit");
    }
}

}  // namespace
}  // namespace orbwright
