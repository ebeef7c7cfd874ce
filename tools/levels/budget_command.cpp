// The budget command: the bot plays each level with shots to spare, and its wins set the shots and the stars.
#include <fmt/format.h>
#include <unistd.h>
#include <filesystem>

#include "engine/core/json.h"
#include "level/level_info.h"
#include "levels/budget.h"
#include "levels/charts.h"
#include "levels/commands.h"
#include "levels/files.h"
#include "levels/level_runs.h"
#include "levels/manifest.h"

namespace orbwright::levels {

namespace {

// Forty games a level: the slowest win of twenty says too little of how slow a win can be.
constexpr int kBudgetSeeds = 40;
// The bot plays with shots to spare, so that each run takes what it needs rather than what it was given.
constexpr int kShotsToMeasure = 150;

// What a shot that a win leaves scores.
int ShotScore(const Options& options) {
    const std::filesystem::path file = options.root / "assets/config/GameConfiguration.json";
    return engine::Json::Parse(ReadFile(file), file.string())["DefaultBubbleScore"].As<int>();
}

BudgetedLevel BudgetedFrom(int level, const Options& options, const std::string& text) {
    const engine::Json json = engine::Json::Parse(text, options.LevelFile(level).string());
    const Board board = ReadBoard(level, options.LevelFile(level));
    std::size_t columns = 0;
    for (const std::string& row : board.rows) columns = std::max(columns, row.size());
    return {.hard = IsHard(text),
            .starsFromShots = !board.rows.empty() && !HasFixedStarScores(TypeOf(json), board.rows.front().size()),
            .mostBubbles = static_cast<int>(board.rows.size() * columns) * kMostStarBubblesPerCell};
}

// The shots that a run spends are not all needed at once: a board whose covers give shots back may be lost before it
// gives them, and a game that the bot loses with shots to spare spends none that count. An ordinary level whose own
// games, with the budget's shots, are won less often than kShortBudget gets an eighth more shots, and at least two; a
// hard one won less often than kShortHardBudget, so that games the budget did not see still win it one time in five,
// gets one more. Either is played again, a few times at most.
void RaiseShortBudgets(const Options& options, const std::vector<int>& seeds, const std::filesystem::path& overlay,
                       std::map<int, int>& budgets, LevelRuns& played) {
    constexpr float kShortBudget = 0.85F;
    constexpr float kShortHardBudget = 0.5F;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> tooShort;
        for (const auto& [level, runs] : played) {
            const std::string text = ReadFile(options.LevelFile(level));
            const bool hard = IsHard(text);
            if (Summarise(runs).WinRate() >= (hard ? kShortHardBudget : kShortBudget)) continue;
            int& shots = budgets.at(level);
            shots += hard ? 1 : std::max(2, shots / 8);
            WriteFile(overlay / fmt::format("levels/{}.json", level), WithBudget(text, shots));
            tooShort.push_back(level);
        }
        if (tooShort.empty()) return;
        for (auto& [level, runs] : PlayLevels(options, tooShort, seeds, overlay)) played[level] = std::move(runs);
    }
}

}  // namespace

int RunBudget(const Options& options) {
    Manifest manifest = Manifest::Read(options.ManifestFile());
    if (options.seeds > 0 || manifest.budgetSeeds.empty())
        manifest.budgetSeeds = Seeds(1, std::max(options.seeds, kBudgetSeeds));
    std::vector<int> levels;
    for (const int level : ExistingLevels(options))
        if (!manifest.IsHandMade(level, ReadFile(options.LevelFile(level)))) levels.push_back(level);
    // The bot plays with shots to spare, so that each run takes what it needs rather than what it was given.
    const std::filesystem::path overlay =
        std::filesystem::temp_directory_path() / fmt::format("orbwright-budget-{}", getpid());
    for (const int level : levels)
        WriteFile(overlay / fmt::format("levels/{}.json", level),
                  WithBudget(ReadFile(options.LevelFile(level)), kShotsToMeasure));
    const LevelRuns measured = PlayLevels(options, levels, manifest.budgetSeeds, overlay);
    int failures = 0;
    std::map<int, int> budgets;
    for (const auto& [level, runs] : measured) {
        for (const std::string& error : Summarise(runs).errors) fmt::print(stderr, "level {}: {}\n", level, error);
        const std::string text = ReadFile(options.LevelFile(level));
        const std::optional<int> shots = ShotsFrom(runs, kShotsToMeasure, IsHard(text), level);
        if (!shots) {
            fmt::print(stderr, "level {}: the bot never won it, even with {} shots\n", level, kShotsToMeasure);
            ++failures;
            continue;
        }
        budgets[level] = *shots;
        WriteFile(overlay / fmt::format("levels/{}.json", level), WithBudget(text, *shots));
    }
    // The same games again with the budget's shots, for the scores that the stars are set by.
    std::vector<int> withBudgets;
    for (const auto& [level, shots] : budgets) withBudgets.push_back(level);
    LevelRuns played = PlayLevels(options, withBudgets, manifest.budgetSeeds, overlay);
    RaiseShortBudgets(options, manifest.budgetSeeds, overlay, budgets, played);
    std::filesystem::remove_all(overlay);
    const int shotScore = ShotScore(options);
    for (const auto& [level, runs] : played) {
        const std::string text = ReadFile(options.LevelFile(level));
        const BudgetedLevel budgeted = BudgetedFrom(level, options, text);
        // Shots added or taken away play the same games: each win leaves more of them, or fewer.
        const int change = budgeted.starsFromShots ? 0 : ShotsForFixedStars(runs, budgets.at(level), shotScore);
        const int shots = budgets.at(level) + change;
        const std::optional<int> allBubbles = AllBubblesFrom(runs, shots, shotScore, budgeted);
        const std::string updated = WithBudget(text, shots, allBubbles);
        WriteFile(options.LevelFile(level), updated);
        manifest.Record(level, updated);
        fmt::print("level {:3}: median {:3} shots spent, budget {:3}, won {:.0f}%", level,
                   MedianSpent(measured.at(level), kShotsToMeasure), shots, Summarise(runs).WinRate() * 100);
        if (allBubbles) fmt::print(", stars count {} bubbles", *allBubbles);
        if (change > 0) fmt::print(", {} of them for its fixed stars", change);
        if (change < 0) fmt::print(", {} fewer for its fixed stars", -change);
        fmt::print("\n");
    }
    manifest.Write(options.ManifestFile());
    return failures == 0 ? 0 : 1;
}

}  // namespace orbwright::levels
