#include "board_game.h"
#include "level/diffculty.h"
#include "level/file_utils.h"
#include "level/level_utils.h"

namespace orbwright {
namespace {

using namespace testing;
using LevelFile = BoardGame;

TEST_F(LevelFile, WhatCannotBePlayedIsRefusedWithItsPlace) {
    const std::pair<Board, std::string> cases[] = {
        {{.rows = {"RRRRR", "RRRRR"}}, "row 1, column 4: expected 4 cells"},
        {{.rows = {"RRRRR", "RRRR"}, .more = R"("IsColumnsSame": true,)"}, "row 1, column 4: expected 5 cells"},
        {{.rows = {"RRRR", "RRR"}}, "must be odd"},
        {{.rows = {"RRRRR", "RRkR"}}, "row 1, column 2: there is no pool for \"BlackBubble\""},
        {{.rows = {"R?RRR"}}, "row 0, column 1: a random tile needs"},
        {{.rows = {"RRRxR"}}, "row 0, column 3: 'x'"},
        {{.rows = {"....."}}, "at least one bubble"},
        {{.rows = {"vvvvv"}, .deal = "null"}, "nothing to deal"},
        {{.shots = 0, .rows = {"RRRRR"}}, "NumBubbles"},
        {{.rows = {"RRRRR"}, .deal = R"("RColor")"}, "ShootTiles"},
        {{.rows = {"RRRRR"}, .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Blue, Red", "Amount": 1}],)"},
         "Type"},
        {{.rows = {"RRRRR"},
          .more = R"("Goals": [{"Kind": "CollectRandomBubblesGoal", "ConcreteType": "Blue, Red", "Amount": 1}],)"},
         "ConcreteType"},
        {{.rows = {"RRRRR"}, .more = R"("Rows": 2,)"}, "Rows"},
        {{.rows = {"RRRRR"}, .more = R"("AllBubbles": 21,)"}, "no more than 4 a cell"},
        {{.rows = {"RRRRR"}, .more = R"("AllBubbles": -1,)"}, "AllBubbles"},
        {{.rows = {"RRRRR"}, .more = R"("NumBubles": 2,)"}, "NumBubles"},
        // The turkey starts in a free cell of the lowest row of bubbles, other than its last.
        {{.rows = {"R.R.R", "RRRR"}, .more = R"("turkeyBubble": true,)"}, "Tiles[1]: row 1: the turkey starts"},
        {{.rows = {"RRRRR", "RRR."}, .more = R"("turkeyBubble": true,)"}, "row 1: the turkey starts"},
        {{.rows = {"R.R.R", "RRRR", "....."}, .more = R"("turkeyBubble": true,)"}, "row 1: the turkey starts"},
        // The picture of a won seasonal level and a cooking level's dish are sprites of the dishes.
        {{.rows = {"RRRRR"}, .more = R"("showPinTuName": "picture-gardn",)"}, "showPinTuName: expected a sprite"},
        {{.rows = {"RRRRR"}, .more = R"("IsCookingBubble": true, "cookingTaskTitle": "Soup",)"},
         "cookingTaskTitle: expected a sprite"},
    };
    game.LaunchEmpty();
    for (const auto& [board, message] : cases) {
        Write(board);
        EXPECT_THAT([] { FileUtils::ReadLevel("Levels/2"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("2.json"), HasSubstr(message))));
        EXPECT_FALSE(FileUtils::LoadLevel(2));
    }
}

TEST_F(LevelFile, AMissingLevelLeadsBackToTheMapAndCountsNoFailure) {
    Do("put next_level int 2; put last_selected_level int 349");
    WriteAsset("levels/349.json", "{");
    LaunchIntoHub();
    Scenes().Load("GameScreen");
    Do("wait 0.2; tap 540 900; until scene LevelScreen; quit");
    EXPECT_FALSE(Do("store")["store"].Find("levelFail349"));
}

TEST_F(LevelFile, StarThresholdsFollowTheShotsAndTheBoard) {
    for (const auto& [shots, bubbles, stars] :
         {std::tuple(30, 100, std::array{1300, 2700, 4200}), {20, 50, {700, 1500, 2400}}}) {
        LevelInfo info;
        info.Tiles.emplace_back();
        info.NumBubbles = shots;
        info.AllBubbles = bubbles;
        info.ComputeStarScores();
        EXPECT_EQ((std::array{info.Star1Score, info.Star2Score, info.Star3Score}), stars);
    }
}

TEST_F(LevelFile, RandomTilesRepeatTheirNeighboursByTheDifficulty) {
    using enum ColorBubbleType;
    game.LaunchEmpty();
    const auto groupsAt = [](float p) {
        std::vector<LevelRow> rows;
        for (int row = 0; row < 10; ++row)
            rows.push_back({std::vector<TileInfo>(11 - row % 2, RandomBubbleTileInfo{})});
        LevelUtils::CalculateRandom(rows, p, std::array{Red, Blue, Green, Yellow});
        return LevelUtils::GetAllMatches(rows).size();
    };
    EXPECT_EQ(groupsAt(1), 1);
    EXPECT_LT(groupsAt(0.8F), groupsAt(0.1F));
}

TEST_F(LevelFile, AFirstWinMovesTheDifficultyScoreFromLevelThirty) {
    game.LaunchEmpty();
    for (const int level : {29, 401, 30}) DiffcultyHelper::Win(level);
    EXPECT_EQ(DiffcultyHelper::GetDiffcultyScore(), 1.5F);
    DiffcultyHelper::SetFail(31, 2);
    DiffcultyHelper::AddAddBubbleCount(31);
    DiffcultyHelper::Win(31);
    EXPECT_EQ(DiffcultyHelper::GetDiffcultyScore(), -3);
}

// The shipped tables of the level scene: failures make random tiles kinder from the second on, and a count that the
// table by failures has no row for leaves the weight by score as it is. Every two hours away from the game count as
// one more failure of a level that has been failed, and a clock set back takes none away.
TEST_F(LevelFile, FewFailuresAndCountsBeyondTheTableKeepTheWeightByScore) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // TimeHelper's seconds at the start of the test clock, 2024-03-06 10:00.
    constexpr int kNow = 795 * 86400 + 10 * 3600;
    struct Case {
        int level;
        float score;
        int fails;
        float p;
        // Since the game last quit; negative for a clock set back since.
        int hoursAway = 0;
    };
    // Without a row of its own, a count would be given the neutral weight in place of the one by score.
    const Case cases[] = {
        {12, 0, 0, 0.78F},   {12, 0, 1, 0.78F},    {40, 0, 1, 0.68F},     {40, 10, 1, 0.6F},     {40, -8, 1, 0.78F},
        {40, 0, 2, 0.8F},    {40, 0, 3, 0.8F},     {40, 30, 4, 0.9F},     {40, 0, kMost, 0.68F}, {40, 30, kMost, 0.52F},
        {40, 0, 1, 0.8F, 5}, {40, 0, 0, 0.68F, 5}, {40, 0, 3, 0.8F, -10},
    };
    for (const Case& at : cases) {
        Do(fmt::format("put diffcultyScore float {}; put levelFail{} int {}; put outtime int {}", at.score, at.level,
                       at.fails, kNow - at.hoursAway * 3600));
        LaunchIntoHub(at.level);
        ClearEvents();
        Do(fmt::format("level {}; until ready", at.level));
        float p = -2;
        for (const Json& report : Events("analytics")) {
            if (report["name"].As<std::string>() == "Diffculty_P")
                p = std::stof(report["parameters"]["p"].As<std::string>());
        }
        EXPECT_FLOAT_EQ(p, at.p) << at.level << " " << at.score << " " << at.fails << " " << at.hoursAway;
        Do("quit");
    }
}

}  // namespace
}  // namespace orbwright
