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
    // two-stars made by the colour bomb then gather and send their stars.
    const PairCase cases[] = {
        {"colour bomb and bomb",
         kFuller,
         "Bomb",
         {"YYY........", ".G........", "...........", "..........", "...........", ".........."},
         690,
         {2, 0},
         0.95F + 10 * 0.03F + 0.8F,
         {"ColorBombAndBombCombo", "ColorBombAndBombComboFuse"}},
        {"colour bomb and lightning",
         kFuller,
         "Lightning",
         {".....Y.....", "....G.....", "...BBB..B.B", "..RRRR.RRR", "..GGGoGGGGG", ".........."},
         340,
         {0, 10},
         0.95F + 6 * 0.03F + 0.8F,
         {"ColorBombAndLightingCombo", "ColorBombAndLightingComboFuse"}},
        {"colour bomb and row bomb",
         kFuller,
         "HorizontalBomb",
         {"...........", "..........", "...........", "..........", "...........", ".........."},
         1370,
         {0, 9},
         0.55F + 5 * 0.03F + 0.8F,
         {"ColorBombAndHorizontalCombo", "ColorBombAndHorizontalComboFuse"}},
        {"colour bomb and two-star",
         kFuller,
         "TwoStar",
         {"...........", "..........", "...........", "..........", "...........", ".........."},
         920,
         {0, 2},
         0.95F + 0.5F + 5 * 0.03F + 0.6F + 1.25F + 0.8F,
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

}  // namespace
}  // namespace orbwright
