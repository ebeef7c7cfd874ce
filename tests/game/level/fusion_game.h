// Fusions of two specials played on boards that the test draws, from level 17 on, and the checks that every pair
// must pass.
#pragma once

#include "board_game.h"
#include "bubbles/blockers.h"
#include "bubbles/booster_bubble.h"
#include "bubbles/falling.h"
#include "combos/combination_bomb_manager.h"
#include "combos/combination_bubble_manager.h"
#include "shooter/shooter.h"

namespace orbwright {

// Each character of a drawn board, and the tile that it stands for.
constexpr std::array<std::pair<char, std::string_view>, 13> kLegend{{{'*', "Bomb"},
                                                                     {'h', "HorizontalBomb"},
                                                                     {'c', "ColorBomb"},
                                                                     {'l', "Lightning"},
                                                                     {'1', "OneStar"},
                                                                     {'3', "TwoStar"},
                                                                     {'<', "PacManLeftHorizontal"},
                                                                     {'>', "PacManRightHorizontal"},
                                                                     {'/', "PacManRightVertical"},
                                                                     {'o', "Transparent"},
                                                                     {'S', "Stone"},
                                                                     {'I', "IronBubble"},
                                                                     {'s', "RedBubble_OneStarBuff"}}};

// Late enough for fusions, and past every lesson of the booster bar.
constexpr int kFusingLevel = 40;
constexpr int kLastLevelWithoutFusions = 16;
// Keeps the level going when a board is cleared.
constexpr std::string_view kFarGoal = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Yellow", "Amount": 99}],)";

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

    Fusions() { legend = LegendJson(kLegend); }

    void Lay(const Layout& layout) {
        Write({.shots = layout.shots,
               .rows = layout.rows,
               .deal = fmt::format(R"("{}")", layout.deal),
               .more = std::string(layout.more)},
              layout.level);
        // Without the offer to remove the ads, which now and then opens a level.
        WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
        if (!game.IsRunning()) LaunchIntoHub(kFusingLevel + 1);
        Do(fmt::format("level {}; until ready", layout.level));
        ClearEvents();
    }

    static std::string Cells(int row) { return DrawnRow(row, kLegend); }
    static std::vector<std::string> Board(int rows) { return DrawnBoard(rows, kLegend); }

    static double Now() { return Time().now; }

    // Shoots straight up and gives the time from the fusion until the bubble in that cell has gone.
    float ShootAndTimeTheClearing(Cell probe) {
        Do("shoot 90");
        game.Until([] { return CombinationBombManager::GetInstanse().IsFusing(); }, "the fusion to start", 5);
        const double fused = Now();
        game.Until([probe] { return GameInfo::Current().level.GetTile(probe) == nullptr; }, "the cell to clear", 10);
        return static_cast<float>(Now() - fused);
    }

    // Plays the pair by a straight shot and checks what it leaves, its score, its timing and its sounds.
    void ExpectPair(const PairCase& pair);
    // The pair on that board ends cleanly as the last shot, when the level is restarted or left in mid-effect, and
    // on its own: input comes back, no fault, nothing visible off the grid.
    void ExpectEndsCleanly(const std::vector<std::string>& rows, std::string_view deal);
};

inline void Fusions::ExpectPair(const PairCase& pair) {
    SCOPED_TRACE(pair.name);
    Lay({.rows = pair.rows, .deal = pair.deal});
    const float clearedAfter = ShootAndTimeTheClearing(pair.probe);
    Do("until ready");
    EXPECT_THAT(Board(static_cast<int>(pair.after.size())), testing::ElementsAreArray(pair.after));
    EXPECT_EQ(Score(), pair.score);
    // Bursts spread from the last shot, a frame or two apart.
    EXPECT_NEAR(clearedAfter, pair.clearsAfter, 0.1F);
    EXPECT_THAT(EventNames("sound"), testing::IsSupersetOf(pair.sounds));
    EXPECT_EQ(Lock(), 0);
    EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing());
    ExpectNoStrayBubble(pair.name);
}

inline void Fusions::ExpectEndsCleanly(const std::vector<std::string>& rows, std::string_view deal) {
    const std::string& what = rows.back();
    Lay({.rows = rows, .deal = deal, .shots = 1});
    Do("shoot 90");
    game.Until([this] { return !Popups().empty(); }, "the level to end");
    EXPECT_THAT(Popups(), testing::AnyOf(testing::Contains("OutOfBubblesPopup"), testing::Contains("WinPopup")))
        << what << " as the last shot";
    EXPECT_EQ(Lock(), 0) << what << " as the last shot";
    EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing()) << what << " as the last shot";
    Do("quit");

    for (const float after : {0.3F, 0.9F, 1.6F, 2.4F}) {
        Lay({.rows = rows, .deal = deal});
        Do(fmt::format("shoot 90; wait {}", after));
        Logic().RestartGame();
        Do("until ready; wait 4");
        EXPECT_EQ(Lock(), 0) << what << " restarted after " << after;
        EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing()) << what << " restarted after " << after;
        ExpectNoStrayBubble(what);

        Lay({.rows = rows, .deal = deal});
        Do(fmt::format("shoot 90; wait {}", after));
        Logic().OnGameLose(LevelLoseType::Exit);
        Do("wait 4");
        EXPECT_FALSE(CombinationBombManager::GetInstanse().IsFusing()) << what << " left after " << after;
    }
}

}  // namespace orbwright
