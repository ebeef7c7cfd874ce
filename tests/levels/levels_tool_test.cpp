// The level generator's own rules: composing, hand edits, and goals that the board can meet.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "levels/budget.h"
#include "levels/charts.h"
#include "levels/compose.h"
#include "levels/files.h"
#include "levels/generate.h"
#include "levels/manifest.h"
#include "levels/seeds.h"
#include "platform/folders.h"

namespace orbwright::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<Motif>& ShippedMotifs() {
    static const std::vector<Motif> motifs = ReadMotifs(ORBWRIGHT_MOTIFS);
    return motifs;
}

std::map<int, std::string> Texts(unsigned seed) {
    std::map<int, std::string> texts;
    for (const ComposedLevel& level : ComposeCampaign(ShippedMotifs(), seed))
        texts[level.plan.number] = LevelText(level);
    return texts;
}

TEST(Composing, TheSameSeedGivesTheSameCampaignAndAnotherSeedAnother) {
    const auto first = Texts(3);
    EXPECT_EQ(first, Texts(3));
    const auto other = Texts(4);
    ASSERT_EQ(first.size(), other.size());
    int same = 0;
    for (const auto& [number, text] : first) same += text == other.at(number) ? 1 : 0;
    EXPECT_LT(same, 5);
}

TEST(Composing, NoTwoLevelsShareAGridAndNeighboursDiffer) {
    const std::vector<ComposedLevel> levels = ComposeCampaign(ShippedMotifs(), 1);
    std::set<std::vector<std::vector<std::string>>> grids;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const ComposedLevel& level = levels[index];
        EXPECT_TRUE(grids.insert(level.cells).second) << "level " << level.plan.number;
        if (index == 0 || levels[index - 1].plan.number != level.plan.number - 1) continue;
        const ComposedLevel& before = levels[index - 1];
        EXPECT_FALSE(before.motifs == level.motifs && before.plan.goal == level.plan.goal &&
                     before.plan.features == level.plan.features)
            << "level " << level.plan.number;
    }
}

TEST(Composing, AHardLevelHasNoWeakPointThatDropsItAll) {
    std::set<std::string> weak;
    for (const Motif& motif : ShippedMotifs())
        if (motif.weak) weak.insert(motif.name);
    ASSERT_FALSE(weak.empty());
    int hard = 0;
    for (const ComposedLevel& level : ComposeCampaign(ShippedMotifs(), 1)) {
        if (!level.plan.hard) continue;
        ++hard;
        for (const std::string& motif : level.motifs) EXPECT_FALSE(weak.contains(motif)) << level.plan.number;
    }
    EXPECT_GT(hard, 20);
}

// Whatever the seed, every goal can be met by the bubbles that are sure to be there.
TEST(Composing, EveryGoalHasEnoughBubblesOnItsBoard) {
    for (const unsigned seed : {1U, 2U, 9U}) {
        for (const ComposedLevel& level : ComposeCampaign(ShippedMotifs(), seed)) {
            EXPECT_THAT(Problems(level), IsEmpty()) << "seed " << seed << ", level " << level.plan.number;
            for (const Goal& goal : level.goals) {
                if (goal.kind == "CollectBubblesGoal")
                    EXPECT_LE(goal.amount, FixedCount(level, goal.type)) << "level " << level.plan.number;
                // A colour goal on a board with random cells counts a colour that it names.
                if (goal.kind == "CollectRandomBubblesGoal") {
                    EXPECT_GT(TileCount(level, "?"), 0) << "level " << level.plan.number;
                    EXPECT_LE(goal.amount, FixedCount(level, goal.concreteType)) << "level " << level.plan.number;
                }
            }
        }
    }
}

// A board of plain rows: "R" red, "i" iced red, "?" random, "v" blue and red, "g" a red gem, "f" a fish, "#" a stone,
// "x" a flower.
ComposedLevel Board(const std::vector<std::string_view>& rows) {
    static const std::map<char, std::string> kTiles{
        {'R', "RedBubble"},    {'B', "BlueBubble"}, {'?', "?"}, {'v', "BlueRedBubble"}, {'i', "RedBubble_Ice"},
        {'g', "GemBubbleRed"}, {'#', "Stone"},      {'.', ""},  {'f', "Fish"},          {'x', "StickyBubble"}};
    ComposedLevel level;
    for (const std::string_view row : rows) {
        auto& cells = level.cells.emplace_back();
        for (const char glyph : row) cells.push_back(kTiles.at(glyph));
    }
    return level;
}

TEST(Composing, AGoalThatTheSureBubblesCannotMeetIsAProblem) {
    struct Case {
        std::string_view name;
        Goal goal;
        std::vector<PaintPiece> paint;
        bool sound;
    };
    // Four sure reds (one iced), and a random cell, a two-coloured one and a gem that are no sure red.
    const ComposedLevel board = Board({"RRiR?vg####", "BBBB......"});
    const Case cases[] = {
        {"every sure red", {"CollectBubblesGoal", "Red", 4}, {}, true},
        {"a red more than is sure", {"CollectBubblesGoal", "Red", 5}, {}, false},
        {"no amount", {"CollectBubblesGoal", "Blue", 0}, {}, false},
        {"the sure reds of a random goal", {"CollectRandomBubblesGoal", "RColor", 4, "Red"}, {}, true},
        {"a random goal that counts the random cell", {"CollectRandomBubblesGoal", "RColor", 5, "Red"}, {}, false},
        {"the one gem", {"CollectGemsGoal", "", 1}, {}, true},
        {"two gems", {"CollectGemsGoal", "", 2}, {}, false},
        {"a picture of sure colours", {}, {{"Red", 2}, {"Blue", 4}, {"Red", 2}}, true},
        {"a picture that wants a red too many", {}, {{"Red", 3}, {"Red", 2}}, false},
    };
    for (const Case& test : cases) {
        ComposedLevel level = board;
        if (!test.goal.kind.empty()) level.goals.push_back(test.goal);
        level.paint = test.paint;
        EXPECT_EQ(Problems(level).empty(), test.sound) << test.name;
    }
}

TEST(Composing, ABossOrPictureOverFilledCellsIsAProblem) {
    ComposedLevel boss = Board({"RR..RRR.RRR", "RRRR..RRRR", "RRRR...RRRR", "RRRR..RRRR"});
    boss.plan.board = BoardKind::Boss;
    EXPECT_THAT(Problems(boss), testing::Contains(HasSubstr("hollow")));
    boss.cells[0][4] = boss.cells[0][5] = boss.cells[0][6] = "";
    EXPECT_THAT(Problems(boss), IsEmpty());
}

// The picture's frame hides the middle five cells of its top five rows, and four of the short ones. The row under it
// closes them in; soap lets a shot through, and so does a gap.
TEST(Composing, APictureOverACellThatAShotCanReachIsAProblem) {
    struct Case {
        std::string_view name;
        std::pair<int, int> cell;
        std::string tile;
        std::string_view problem;
    };
    const Case cases[] = {
        {"a closed board", {0, 0}, "RedBubble", ""},
        {"a bubble behind the frame", {2, 5}, "RedBubble", "hides the bubble in row 2, column 5"},
        {"a bubble at the foot of the frame", {4, 7}, "RedBubble", "hides the bubble in row 4"},
        {"a short row's end cell, half in sight", {3, 2}, "", ""},
        {"a gap in the row under it", {5, 4}, "", "a shot can reach row 4, column 4"},
        {"soap in the row under it", {5, 4}, "Transparent", "a shot can reach row 4, column 4"},
        {"soap under a bubble of the wall", {5, 0}, "Transparent", ""},
        {"an empty cell in its wall", {2, 2}, "", ""},
    };
    for (const Case& test : cases) {
        ComposedLevel level =
            Board({"RRR.....RRR", "RR......RR", "RRR.....RRR", "RR......RR", "RRR.....RRR", "RRRRRRRRRR"});
        level.plan.board = BoardKind::Paint;
        level.cells[test.cell.first][test.cell.second] = test.tile;
        if (test.problem.empty())
            EXPECT_THAT(Problems(level), IsEmpty()) << test.name;
        else
            EXPECT_THAT(Problems(level), testing::Contains(HasSubstr(test.problem))) << test.name;
    }
}

// A fish counts only when it drops, and the rows that hold the board up never drop.
TEST(Composing, AFishInTheRowsThatHoldTheBoardUpIsAProblem) {
    ComposedLevel level = Board({"RRRRRfRRRRR", "RRRRfRRRRR", "RRRRRfRRRRR"});
    level.goals.push_back({"CollectCollectablesGoal", "Fish", 3});
    EXPECT_THAT(Problems(level), ElementsAre(HasSubstr("row 0")));
    level.cells[0][5] = "RedBubble";
    level.goals[0].amount = 2;
    EXPECT_THAT(Problems(level), IsEmpty());
    level.topRow = 2;
    EXPECT_THAT(Problems(level), ElementsAre(HasSubstr("row 1"), HasSubstr("row 2")));
}

// Two flowers that touch hold each other up once the rest has gone, and only a blast could take them; a fish beside
// one never drops.
TEST(Composing, FlowersSideBySideOrBesideAFishAreAProblem) {
    struct Case {
        std::string_view name;
        std::vector<std::string_view> rows;
        bool sound;
    };
    const Case cases[] = {
        {"one flower", {"RRRRRxRRRRR", "RRRRRRRRRR"}, true},
        {"two in a row", {"RRRRxxRRRRR", "RRRRRRRRRR"}, false},
        {"two in a row, apart", {"RRRxRxRRRRR", "RRRRRRRRRR"}, true},
        // A short row sits half a cell to the right of the long rows beside it.
        {"under and to the left", {"RRRRRxRRRRR", "RRRRxRRRRR"}, false},
        {"under and to the right", {"RRRRRxRRRRR", "RRRRRxRRRR"}, false},
        {"under, one further", {"RRRRRxRRRRR", "RRRRRRxRRR"}, true},
        {"above, from a short row", {"RRRRRRxRRRR", "RRRRRxRRRR", "RRRRRRRRRRR"}, false},
        {"below, from a short row", {"RRRRRRRRRRR", "RRRRRxRRRR", "RRRRRxRRRRR"}, false},
        // A fish drops to count, and a flower holds up what it touches.
        {"a fish beside one", {"RRRRRRRRRRR", "RRRRfxRRRR", "RRRRRRRRRRR"}, false},
        {"a fish under one", {"RRRRRRRRRRR", "RRRRRxRRRR", "RRRRRfRRRRR"}, false},
        {"a fish apart", {"RRRRRRRRRRR", "RRRfRxRRRR", "RRRRRRRRRRR"}, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Problems(Board(test.rows)).empty(), test.sound) << test.name;
    }
}

// A muncher eats what lies in front of it, so it faces the middle of its row.
TEST(Composing, AMuncherThatFacesTheNearerWallIsAProblem) {
    struct Case {
        std::string_view tile;
        int column;
        bool sound;
    };
    const Case cases[] = {
        {"PacManRightHorizontal", 2, true},  {"PacManLeftHorizontal", 2, false}, {"PacManLeftHorizontal", 8, true},
        {"PacManRightHorizontal", 8, false}, {"PacManRightVertical", 1, true},   {"PacManLeftVertical", 1, false},
        {"PacManLeftVertical", 9, true},     {"PacManRightVertical", 9, false},  {"PacManLeftHorizontal", 5, true},
        {"PacManRightHorizontal", 5, true},
    };
    for (const Case& test : cases) {
        ComposedLevel level = Board({"RRRRRRRRRRR", "RRRRRRRRRR"});
        level.cells[0][static_cast<std::size_t>(test.column)] = test.tile;
        EXPECT_EQ(Problems(level).empty(), test.sound) << test.tile << " in column " << test.column;
    }
}

// A board that never scrolls keeps the rows above the screen out of reach for good.
TEST(Composing, ABoardThatStaysPutAndOutgrowsTheScreenIsAProblem) {
    ComposedLevel level;
    for (int row = 0; row < kRowsInSight + 1; ++row)
        level.cells.emplace_back(kLongRow - row % 2, row % 2 == 0 ? "RedBubble" : "BlueBubble");
    EXPECT_THAT(Problems(level), IsEmpty());
    level.plan.lockHeight = true;
    EXPECT_THAT(Problems(level), ElementsAre(HasSubstr("stays put")));
    level.cells.pop_back();
    EXPECT_THAT(Problems(level), IsEmpty());
}

// A shipped level file as the composer would have made it: its cells, goals, picture and the rows that hold it up.
ComposedLevel ShippedLevel(int number) {
    const std::filesystem::path file =
        std::filesystem::path(platform::ShippedAssetsFolder()) / fmt::format("levels/{}.json", number);
    const engine::Json json = engine::Json::Parse(ReadFile(file), file.string());
    const auto board = ReadBoard(number, file);
    static const std::map<char, std::string> kPlain{{'.', ""},           {'?', "?"},           {'R', "RedBubble"},
                                                    {'B', "BlueBubble"}, {'G', "GreenBubble"}, {'Y', "YellowBubble"}};
    ComposedLevel level;
    level.plan.number = number;
    for (const std::string& row : board.rows) {
        auto& cells = level.cells.emplace_back();
        for (const char glyph : row) {
            const auto drawn = board.legend.find(glyph);
            cells.push_back(drawn != board.legend.end() ? drawn->second : kPlain.at(glyph));
        }
    }
    std::string type;
    json.Read("Type", type);
    level.plan.board = type == "Boss" ? BoardKind::Boss : type == "PaintColor" ? BoardKind::Paint : BoardKind::Ordinary;
    json.Read("randomRange", level.colours);
    json.Read("lockHeight", level.plan.lockHeight);
    json.Read("TopRow", level.topRow);
    if (const auto goals = json.Find("Goals")) {
        for (const engine::Json& goal : goals->Items()) {
            Goal& wanted = level.goals.emplace_back(Goal{.kind = goal["Kind"].As<std::string>()});
            goal.Read("Type", wanted.type);
            goal.Read("Amount", wanted.amount);
        }
    }
    if (const auto paint = json.Find("paintColors"))
        for (const engine::Json& piece : paint->Items())
            level.paint.push_back({piece["ColorType"].As<std::string>(), piece["Count"].As<int>()});
    return level;
}

// Levels drawn or edited by hand keep the composer's rules too: every goal and picture can be met by the bubbles that
// are sure to be there, and no two levels share a grid.
TEST(Campaign, TheShippedLevelsKeepTheComposersRules) {
    std::map<std::vector<std::vector<std::string>>, int> grids;
    for (int number = 0; number <= kLastLevel; ++number) {
        const ComposedLevel level = ShippedLevel(number);
        EXPECT_THAT(Problems(level), IsEmpty()) << "level " << number;
        const auto [twin, fresh] = grids.emplace(level.cells, number);
        EXPECT_TRUE(fresh) << "level " << number << " has the grid of level " << twin->second;
    }
}

TEST(Motifs, AMistakeIsReportedWithItsLine) {
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {"kind body\n1 1 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 1 1 \n", "arch:3: a row of 9 cells where 10 were expected"},
        {"kind body\n1 1 1 1 1 Q 1 1 1 1 1\n 1 1 1 1 1 1 1 1 1 1 \n", "arch:2: 'Q' is not a motif's glyph"},
        {"kind body\n1 1 1 1 1 1 1 1 1 1 1\n", "arch: needs an even number of rows"},
        {"1 1 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 1 1 1 \n", "arch: says no kind"},
        {"kind roof\n", "arch:1: \"roof\" is not"},
    };
    for (const auto& [text, message] : mistakes)
        EXPECT_THAT([&] { ParseMotif("arch", text); },
                    testing::ThrowsMessage<engine::DataError>(HasSubstr(std::string(message))))
            << text;
}

// Whether a board holds a colour, in its bubbles or among the colours that its random cells draw from.
bool ShowsColour(const ComposedLevel& level, std::string_view colour) {
    const bool drawn = Contains(level.colours, colour);
    return std::ranges::any_of(level.cells, [&](const std::vector<std::string>& row) {
        return std::ranges::any_of(
            row, [&](const std::string& tile) { return tile.starts_with(colour) || (tile == "?" && drawn); });
    });
}

// The fifth colours, by the levels that bring them.
constexpr std::pair<std::string_view, int> kFifthColours[] = {{"Purple", 7}, {"Orange", 10}};

// The boards and goals that a level shows, by the names of their lessons.
std::vector<std::string_view> LessonsShown(const ComposedLevel& level) {
    const auto hasGoal = [&level](std::string_view kind) {
        return std::ranges::any_of(level.goals, [kind](const Goal& goal) { return goal.kind == kind; });
    };
    const std::pair<std::string_view, bool> lessons[] = {
        {"boss", level.plan.board == BoardKind::Boss},
        {"picture", level.plan.board == BoardKind::Paint},
        {"tall", std::cmp_greater(level.cells.size(), kRowsInSight) && !level.plan.lockHeight},
        {"TopRow", level.topRow > 0},
        {"lockHeight", level.plan.lockHeight},
        {"gems", hasGoal("CollectGemsGoal")},
        {"candy", hasGoal("CollectCandyGoal")},
        {"colour goal", hasGoal("CollectBubblesGoal") || hasGoal("CollectRandomBubblesGoal")},
        {"goldfish", hasGoal("CollectCollectablesGoal")},
    };
    std::vector<std::string_view> shown;
    for (const auto& [name, isShown] : lessons)
        if (isShown) shown.push_back(name);
    return shown;
}

// Every feature, board and goal keeps coming back once it is taught, on the boards as they are drawn, counted from
// its lesson, so the hand-drawn levels count too.
TEST(Schedule, EveryFeatureComesBackAfterItIsTaught) {
    std::map<std::string_view, std::vector<int>> uses;
    std::map<std::string_view, std::vector<int>> kinds;
    const auto count = [&uses](const ComposedLevel& level) {
        for (const Feature& feature : Features())
            if (Shows(level, feature)) uses[feature.name].push_back(level.plan.number);
        for (const auto& [colour, taught] : kFifthColours)
            if (ShowsColour(level, colour)) uses[colour].push_back(level.plan.number);
        for (const std::string_view lesson : LessonsShown(level)) uses[lesson].push_back(level.plan.number);
    };
    for (int number = 0; number <= kLastLevel; ++number)
        if (number < kFirstGenerated || IsTeachingLevel(number)) count(ShippedLevel(number));
    for (const ComposedLevel& level : ComposeCampaign(ShippedMotifs(), 1)) {
        const LevelPlan& plan = level.plan;
        EXPECT_FALSE(IsTeachingLevel(plan.number)) << plan.number;
        for (const Feature& feature : Features()) {
            if (!Shows(level, feature)) continue;
            EXPECT_GT(plan.number, feature.taught) << feature.name;
            // Each kind of a feature of several tiles comes back too: the coin boxes beside the mystery box, and the
            // munchers of either side.
            if (feature.slot != Slot::Blocker) continue;
            for (const std::string_view tile : feature.tiles)
                if (!tile.empty() && TileCount(level, tile) > 0) kinds[tile].push_back(plan.number);
        }
        count(level);
    }
    for (const Feature& feature : Features()) {
        if (feature.slot != Slot::Blocker || feature.tiles[1].empty()) continue;
        for (const std::string_view tile : feature.tiles) {
            if (tile.empty()) continue;
            std::vector<int> shown = kinds[tile];
            shown.insert(shown.begin(), feature.taught);
            shown.push_back(kLastLevel + 1);
            for (std::size_t index = 1; index < shown.size(); ++index)
                EXPECT_LE(shown[index] - shown[index - 1], 60) << tile << " after level " << shown[index - 1];
        }
    }
    // A boss and a picture come at least every 25 levels from level 30 on; the rest at least every 30.
    constexpr int kBossesFrom = 30;
    std::vector<std::tuple<std::string_view, int, int>> expected{
        {"boss", std::max(kBossTaught, kBossesFrom), 25},
        {"picture", kPaintTaught, 25},
        {"tall", kTallTaught, 30},
        {"TopRow", kTopRowTaught, 30},
        {"lockHeight", kLockHeightTaught, 30},
        {"gems", kGemsTaught, 30},
        {"candy", kCandyTaught, 30},
        {"colour goal", kColourGoalTaught, 30},
        {"goldfish", kFishTaught, 30},
    };
    for (const Feature& feature : Features()) expected.emplace_back(feature.name, feature.taught, 30);
    for (const auto& [colour, taught] : kFifthColours) expected.emplace_back(colour, taught, 30);
    for (const auto& [name, taught, gap] : expected) {
        std::vector<int>& shown = uses[name];
        std::erase_if(shown, [&](int number) { return number <= taught; });
        std::ranges::sort(shown);
        shown.insert(shown.begin(), taught);
        shown.push_back(kLastLevel + 1);
        for (std::size_t index = 1; index < shown.size(); ++index)
            EXPECT_LE(shown[index] - shown[index - 1], gap) << name << " after level " << shown[index - 1];
    }
}

// Won runs that had 150 shots and spent these; a cover that takes a shot makes a run spend more than it fired.
std::vector<BotRun> WinsSpending(const std::vector<int>& spent) {
    std::vector<BotRun> runs;
    for (const int shots : spent)
        runs.push_back({.finished = true, .won = true, .shots = std::max(1, shots - 3), .left = 150 - shots});
    return runs;
}

TEST(Budget, ShotsLeaveRoomOnAnOrdinaryLevelLessTowardsAHardOneAndLessLater) {
    struct Case {
        std::string_view name;
        std::vector<int> spent;
        bool hard;
        int number;
        int shots;
    };
    const std::vector<int> narrow{14, 15, 15, 16, 16, 16, 16, 17, 17, 18};
    const std::vector<int> longTail{10, 10, 10, 10, 10, 10, 20, 22, 25, 30};
    std::vector<int> twenty(20);
    std::iota(twenty.begin(), twenty.end(), 10);
    const Case cases[] = {
        {"after a hard level, half as many again as three wins in five took, and one", narrow, false, 59, 26},
        {"after a hard level, what every win took", longTail, false, 59, 30},
        {"before the next, a quarter more than that", narrow, false, 57, 22},
        {"before the next, what seven wins in ten took", longTail, false, 57, 20},
        {"halfway through the wave, what more of them took", longTail, false, 53, 22},
        {"early in the wave, what nine wins in ten took", longTail, false, 51, 25},
        {"later, less of the tail", longTail, false, 151, 22},
        {"at the end, less again", longTail, false, 251, 20},
        {"never fewer than twelve after a hard level", {3, 3, 4, 4, 4, 5, 5, 5, 6, 6}, false, 59, 12},
        {"and eight before the next", {2, 2, 3, 3, 3, 3, 4, 4, 4, 4}, false, 57, 8},
        {"hard: what a little over half the wins took", twenty, true, 58, 20},
        {"hard, later: what a little under half took", twenty, true, 298, 18},
        {"hard: never fewer than eight", {3, 3, 4, 4, 4, 5, 5, 5, 6, 6}, true, 58, 8},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ShotsFrom(WinsSpending(test.spent), 150, test.hard, test.number), test.shots) << test.name;
    std::vector<BotRun> lost = WinsSpending({10, 10});
    for (BotRun& run : lost) run.won = false;
    EXPECT_EQ(ShotsFrom(lost, 150, false, 60), std::nullopt);
}

// Nine wins with 20 shots: three scoring 6000 or more, and none that would score less than 3800 on its last shot.
TEST(Budget, ThreeStarsTakeTheBestThirdOfTheWinsAndOneStarAnyWin) {
    std::vector<BotRun> runs;
    for (const auto [score, left] :
         {std::pair{7000, 5}, {6500, 5}, {6000, 4}, {5000, 4}, {4800, 3}, {4600, 3}, {4400, 2}, {4200, 2}, {4000, 0}})
        runs.push_back({.finished = true, .won = true, .left = left, .score = score});
    runs.push_back({.finished = true, .won = false, .score = 900});
    const BudgetedLevel level{.mostBubbles = 400};
    const std::optional<int> bubbles = AllBubblesFrom(runs, 20, 200, level);
    ASSERT_TRUE(bubbles.has_value());
    const std::array<int, 3> stars = StarScores(20, *bubbles);
    EXPECT_LE(stars[2], 6000);
    EXPECT_GT(StarScores(20, *bubbles + 1)[2], 6000) << "the most bubbles that keep three stars for the best third";
    EXPECT_GT(stars[2], 5000);
    EXPECT_LE(stars[0], 3420) << "a win on its last shot, and one a tenth worse, still earns a star";

    // The grid caps the count, and a boss's thresholds do not depend on it.
    EXPECT_EQ(AllBubblesFrom(runs, 20, 200, {.mostBubbles = 50}), 50);
    EXPECT_EQ(AllBubblesFrom(runs, 20, 200, {.starsFromShots = false, .mostBubbles = 400}), std::nullopt);
    // One star stays within reach of a win on the last shot, whatever three stars would want.
    runs.push_back({.finished = true, .won = true, .left = 0, .score = 600});
    EXPECT_LE(StarScores(20, AllBubblesFrom(runs, 20, 200, level).value())[0], 540);
}

// A boss or a picture has its stars at fixed scores, and moves them only by the shots that its wins leave, 200 each.
TEST(Budget, FixedStarsGetTheShotsThatBringTheBestThirdToThreeStarsAndEveryWinToOne) {
    const auto wins = [](std::initializer_list<int> scores) {
        std::vector<BotRun> runs;
        for (const int score : scores) runs.push_back({.finished = true, .won = true, .score = score});
        return runs;
    };
    const auto leavingEach = [](std::initializer_list<std::pair<int, int>> games) {
        std::vector<BotRun> runs;
        for (const auto [score, left] : games)
            runs.push_back({.finished = true, .won = true, .left = left, .score = score});
        return runs;
    };
    const auto leaving = [&](int left, std::initializer_list<int> scores) {
        std::vector<BotRun> runs = wins(scores);
        for (BotRun& run : runs) run.left = left;
        return runs;
    };
    std::vector<BotRun> lost = wins({5000, 900});
    for (BotRun& run : lost) run.won = false;
    struct Case {
        std::string_view name;
        std::vector<BotRun> runs;
        int extra;
    };
    const Case cases[] = {
        {"the third best of nine is 500 short", wins({4200, 3900, 3500, 3000, 2900, 2800, 2500, 2200, 2000}), 3},
        {"the best third is there already", wins({5000, 4500, 4000, 3000, 2000, 1500}), 0},
        {"a win without a star wants shots too", wins({5000, 4500, 4000, 3000, 2000, 300}), 4},
        {"no more than half the shots again", wins({1000, 900, 800}), 10},
        {"losses count for nothing", lost, 0},
        {"a win with none left can take no shot away", wins({8000, 8000, 8000}), 0},
        {"more than a third take three stars: shots come off while a third still do",
         leaving(10, {6000, 5000, 4500, 4200, 4000, 3900, 3500, 3000, 2500}), -2},
        {"and while every win keeps a star", leaving(10, {9000, 9000, 9000, 1500}), -2},
        {"and while four runs in five still win",
         leavingEach({{8000, 10}, {8000, 10}, {8000, 10}, {8000, 10}, {8000, 1}}), -10},
        {"but not while only three in four do", leavingEach({{8000, 10}, {8000, 10}, {8000, 10}, {8000, 1}}), -1},
        {"never below eight shots", leaving(20, {9000, 9000, 9000}), -12},
    };
    ASSERT_EQ(FixedStarScores(), (std::array{1000, 2000, 4000}));
    for (const Case& test : cases) EXPECT_EQ(ShotsForFixedStars(test.runs, 20, 200), test.extra) << test.name;
    // A level of few shots may still get eight more, as its wins leave few to score with.
    EXPECT_EQ(ShotsForFixedStars(wins({1000, 900, 800}), 10, 200), 8);
    EXPECT_EQ(ShotsForFixedStars(wins({2800, 2700, 2600}), 10, 200), 6);
}

TEST(WinningSeeds, AreReadAsWrittenAndAMistakeNamesItsLine) {
    platform::TemporaryFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "seeds.txt";
    const WinningSeeds seeds{{{.number = 0}, 1}, {{.number = 12}, 3}, {{.holiday = true, .number = 2}, 7}};
    WriteSeeds(file, seeds);
    EXPECT_EQ(ReadSeeds(file), seeds);
    EXPECT_THAT(ReadFile(file), HasSubstr("\n12 3\nThanks2 7\n"));
    EXPECT_THAT(ReadSeeds(std::filesystem::path(folder.Path()) / "none.txt"), IsEmpty());
    for (const auto& [text, message] : {std::pair{"# seeds\n12 3\n12 4\n", ":3: level 12 has a seed already"},
                                        {"12\n", ":1: a level and its seed"},
                                        {"Thanks 2\n", ":1: \"Thanks\" is no level"},
                                        {"Easter2 1\n", ":1: \"Easter2\" is no level"}}) {
        WriteFile(file, text);
        EXPECT_THAT([&] { ReadSeeds(file); }, testing::ThrowsMessage<engine::DataError>(HasSubstr(message))) << text;
    }
}

class Project : public testing::Test {
protected:
    Project() {
        for (const auto& entry : std::filesystem::directory_iterator(ORBWRIGHT_MOTIFS))
            std::filesystem::copy(entry.path(), root / "tools/levels/motifs" / entry.path().filename());
        folder.Write("assets/config/BeatBossLevelConfiguration.json", R"({"_levelArr": [11]})");
    }

    std::filesystem::path Level(int number) const { return root / fmt::format("assets/levels/{}.json", number); }

    platform::TemporaryFolder folder;
    std::filesystem::path root = [this] {
        std::filesystem::create_directories(std::filesystem::path(folder.Path()) / "tools/levels/motifs");
        return std::filesystem::path(folder.Path());
    }();
};

TEST_F(Project, AFileEditedOrDrawnByHandIsNeverOverwritten) {
    folder.Write("assets/levels/43.json", "drawn by hand");
    const Generated first = GenerateLevels(root, 41, 46, 0);
    EXPECT_THAT(first.written, ElementsAre(41, 46));
    EXPECT_THAT(first.leftAlone, ElementsAre(43));

    const std::string edited = ReadFile(Level(41)) + " ";
    WriteFile(Level(41), edited);
    const std::string untouched = ReadFile(Level(46));
    const Generated again = GenerateLevels(root, 41, 46, 7);
    EXPECT_THAT(again.written, ElementsAre(46));
    EXPECT_THAT(again.leftAlone, ElementsAre(41, 43));
    EXPECT_EQ(ReadFile(Level(41)), edited);
    EXPECT_EQ(ReadFile(Level(43)), "drawn by hand");
    EXPECT_NE(ReadFile(Level(46)), untouched) << "another seed composes another level";
    EXPECT_EQ(Manifest::Read(root / "tools/levels/generated.json").seed, 7);
}

TEST_F(Project, BossLevelsAreListedForTheirCoins) {
    GenerateLevels(root, 49, 50, 0);
    EXPECT_THAT(ReadFile(root / "assets/config/BeatBossLevelConfiguration.json"), HasSubstr("[11, 50, 75,"));
}

}  // namespace
}  // namespace orbwright::levels
