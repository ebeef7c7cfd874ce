// Two specials that touch fuse into one effect, from level 17 on: each pair played by a real shot.
#include "board_game.h"
#include "bubbles/booster_bubble.h"
#include "combos/combination_bomb_manager.h"
#include "combos/combination_bubble_manager.h"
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
                                                                     {'<', "PacManLeftHorizontal"},
                                                                     {'>', "PacManRightHorizontal"},
                                                                     {'/', "PacManRightVertical"},
                                                                     {'o', "Transparent"},
                                                                     {'S', "Stone"}}};

// Late enough for fusions, and past every lesson of the booster bar.
constexpr int kFusingLevel = 40;
constexpr int kLastLevelWithoutFusions = 16;
// Keeps the level going when a board is cleared.
constexpr std::string_view kFarGoal = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Yellow", "Amount": 99}],)";

class Fusions : public BoardGame {
protected:
    struct Layout {
        std::vector<std::string> rows;
        // The special on the launcher, by its tile name.
        std::string_view deal;
        int level = kFusingLevel;
        int shots = 10;
        std::string_view more = kFarGoal;
    };

    void Lay(const Layout& layout) {
        std::string legend;
        for (const auto& [letter, tile] : kLegend)
            legend += fmt::format(R"({}"{}": "{}")", legend.empty() ? "" : ", ", letter, tile);
        WriteAsset(fmt::format("levels/{}.json", layout.level),
                   fmt::format(R"({{"Number": {}, "NumBubbles": {}, "ShootTiles": ["{}"], {} "Legend": {{{}}},
                                    "Tiles": ["{}"]}})",
                               layout.level, layout.shots, layout.deal, layout.more, legend,
                               fmt::join(layout.rows, R"(", ")")));
        // Without the offer to remove the ads, which now and then opens a level.
        WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
        if (!game.IsRunning()) LaunchIntoHub(kFusingLevel + 1);
        Do(fmt::format("level {}; until ready", layout.level));
        ClearEvents();
    }

    // A row as drawn: the colour bubbles by their first letter, the rest by the legend.
    static std::string Cells(int row) {
        const Level& level = GameInfo::Current().level;
        if (row >= level.RowCount()) return {};
        std::string text;
        for (const Ref<Bubble>& bubble : level.Tiles.at(row)) {
            if (!bubble) {
                text += '.';
                continue;
            }
            const std::string name = GetBubbleIconName(bubble->AsTile());
            const auto* entry =
                std::ranges::find(kLegend, std::string_view(name), &std::pair<char, std::string_view>::second);
            text += entry != kLegend.end() ? entry->first : name.front();
        }
        return text;
    }
    static std::vector<std::string> Board(int rows) {
        std::vector<std::string> board;
        for (int row = 0; row < rows; ++row) board.push_back(Cells(row));
        return board;
    }

    static int Lock() { return RunningLevel()->IsInputLocked; }
    static int Score() { return Logic().State().Score; }
    static double Now() { return Time().now; }

    // Shoots straight up and gives the time from the fusion until the bubble in that cell has gone.
    float ShootAndTimeTheClearing(Cell probe) {
        Do("shoot 90");
        game.Until([] { return CombinationBombManager::GetInstanse().IsFusing(); }, "the fusion to start", 5);
        const double fused = Now();
        game.Until([probe] { return GameInfo::Current().level.GetTile(probe) == nullptr; }, "the cell to clear", 10);
        return static_cast<float>(Now() - fused);
    }
};

// A pair: the board, with the special on the board in the bottom row where a straight shot lands beside it; what
// is left when everything has settled; the score; a cell that the effect clears and how long after the fusion; and
// the sounds heard.
struct PairCase {
    std::string_view name;
    std::vector<std::string> rows;
    std::string_view deal;
    std::vector<std::string> after;
    int score;
    Cell probe;
    float clearsAfter;
    std::vector<std::string> sounds;
};

TEST_F(Fusions, EachPairFusesIntoItsOwnEffect) {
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
    for (const PairCase& pair : cases) {
        Lay({.rows = pair.rows, .deal = pair.deal});
        const float clearedAfter = ShootAndTimeTheClearing(pair.probe);
        Do("until ready");
        EXPECT_THAT(Board(static_cast<int>(pair.after.size())), ElementsAreArray(pair.after)) << pair.name;
        EXPECT_EQ(Score(), pair.score) << pair.name;
        // Bursts spread from the last shot, a frame or two apart.
        EXPECT_NEAR(clearedAfter, pair.clearsAfter, 0.1F) << pair.name;
        EXPECT_THAT(EventNames("sound"), IsSupersetOf(pair.sounds)) << pair.name;
        EXPECT_EQ(Lock(), 0) << pair.name;
        EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing()) << pair.name;
    }
}

TEST_F(Fusions, NothingFusesBeforeLevelSeventeen) {
    Lay({.rows = {"YYYYYYYYYYY", "GGGGGGGGGG", "BBBBBBBBBBB", "RRRRRRRRRR", "GGGGG*GGGGG"},
         .deal = "Bomb",
         .level = kLastLevelWithoutFusions});
    Do("shoot 90; until ready");
    // The bomb on the board goes off by itself, as the shot does: two small blasts, not one wide one.
    EXPECT_THAT(EventNames("sound"), Not(Contains("BombDoubleCombo")));
    EXPECT_EQ(Cells(3), "RRRR..RRRR");
}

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
        const auto letter = std::ranges::find(kLegend, aim.onBoard, &std::pair<char, std::string_view>::second)->first;
        Lay({.rows = {"YYYYYYYYYYY", std::string(5, 'G') + letter + std::string(4, 'G')},
             .deal = aim.launcher,
             .level = aim.level});
        const Ref<Bubble> onBoard = GameInfo::Current().level.GetTile({1, 5});
        const bool real = CombinationBombManager::IsPair(*Launcher().currentBubble, *onBoard);
        const bool preview = CombinationBubbleManager::GetInstanse().ResolveCombination(Launcher().currentBubble.Get(),
                                                                                        onBoard.Get(), Logic());
        EXPECT_EQ(preview, aim.fuses) << aim.launcher << " and " << aim.onBoard << " on level " << aim.level;
        if (aim.level > kLastLevelWithoutFusions) EXPECT_EQ(real, aim.fuses) << aim.launcher << " and " << aim.onBoard;
    }
}

}  // namespace
}  // namespace orbwright
