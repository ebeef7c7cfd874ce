// How fast the real game is where it works hardest: every fusion on a full board, a fling of the map, the build of
// every popup and scene, and the batches of a level's frames. Each figure is printed beside its limit; the program
// fails when one misses it. docs/performance.md tells how to read them.
//
//   game_benchmark [fusions] [map] [scenes] [popups] [batches] [--explain]
//
// Without a part it runs them all. --explain prints the drawing order of the busiest level frame.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "frame_meter.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "level/game_info.h"
#include "platform/folders.h"
#include "playtest/bot.h"
#include "playtest/observer.h"

namespace orbwright {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameLimitMs = 2;
constexpr double kBuildLimitMs = 16;
constexpr int kBatchLimit = 30;
constexpr double kShare = 0.99;

// Fusions begin at level 17; the hub is reached after 41 so that no lesson opens the level.
constexpr int kFusingLevel = 40;
// The day of the driver's clock, signed in so that the calendar does not greet.
constexpr std::string_view kSignedToday = "put sign_day_795 int 1";

int misses = 0;

// Counts have no unit and no decimals.
std::string Shown(double figure, std::string_view unit) {
    return unit.empty() ? fmt::format("{:.0f}", figure) : fmt::format("{:.2f}", figure);
}

void Report(std::string_view what, double figure, double limit, std::string_view unit) {
    const bool within = figure <= limit;
    if (!within) ++misses;
    fmt::print("{:<58} {:>8} {:<3} (limit {} {}){}\n", what, Shown(figure, unit), unit, limit, unit,
               within ? "" : "  MISSED");
}

void Note(std::string_view what, double figure, std::string_view unit) {
    fmt::print("  {:<56} {:>8} {}\n", what, Shown(figure, unit), unit);
}

// A folder laid over the shipped assets, without the offer to remove the ads, which now and then opens a level.
std::unique_ptr<platform::TemporaryFolder> ExtraAssets() {
    auto folder = std::make_unique<platform::TemporaryFolder>();
    folder->Write("config/GameConfiguration.json", R"({"IsUserAbs": false})");
    return folder;
}

// ---- Fusions ----

struct Pair {
    std::string_view deal;
    char onBoard;
};

// Every pair that fuses, the launcher's special first.
constexpr Pair kPairs[] = {
    {"Bomb", '*'},
    {"Bomb", '1'},
    {"TwoStar", '3'},
    {"HorizontalBomb", '>'},
    {"PacManLeftHorizontal", 'h'},
    {"Bomb", 'c'},
    {"Lightning", 'c'},
    {"HorizontalBomb", 'c'},
    {"TwoStar", 'c'},
    {"HorizontalBomb", 'h'},
    {"Lightning", 'l'},
    {"Lightning", 'h'},
    {"OneStar", 'h'},
    {"Bomb", '3'},
    {"OneStar", '3'},
    {"Lightning", '1'},
    {"TwoStar", '>'},
};

constexpr std::string_view kLegend =
    R"("*": "Bomb", "h": "HorizontalBomb", "c": "ColorBomb", "l": "Lightning", "1": "OneStar", "3": "TwoStar",)"
    R"( ">": "PacManRightHorizontal")";

// Fourteen rows of the four colours, long and short by turns, with the partner in the middle of the lowest row, where
// a straight shot lands beside it.
std::string FullBoard(char partner) {
    constexpr int kRows = 14;
    constexpr std::string_view kColours = "RBGY";
    std::uint32_t state = 7;
    std::vector<std::string> rows;
    for (int row = 0; row < kRows; ++row) {
        std::string cells;
        for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column) {
            state = state * 1664525U + 1013904223U;
            cells += kColours[(state >> 16) % kColours.size()];
        }
        rows.push_back(std::move(cells));
    }
    rows.back()[5] = partner;
    return fmt::format(R"("{}")", fmt::join(rows, R"(", ")"));
}

void Fusions() {
    const auto assets = ExtraAssets();
    Playtest game({.extraAssets = assets->Path()});
    FrameMeter meter(game);
    Do(game, fmt::format("put next_level int {}; {}; launch; until scene LevelScreen", kFusingLevel + 1, kSignedToday));

    double heaviest = 0;
    std::string heaviestName;
    fmt::print("Fusions on a full board, each frame from the release until the board is at rest, two rounds:\n");
    for (const Pair& pair : kPairs) {
        assets->Write(fmt::format("levels/{}.json", kFusingLevel),
                      fmt::format(R"({{"Number": {}, "NumBubbles": 10, "ShootTiles": ["{}"],
                                       "Goals": [{{"Kind": "CollectBubblesGoal", "Type": "Yellow", "Amount": 999}}],
                                       "Legend": {{{}}}, "Tiles": [{}]}})",
                                  kFusingLevel, pair.deal, kLegend, FullBoard(pair.onBoard)));
        std::vector<FrameSample> frames;
        std::size_t cleared = 0;
        // The first round also pays for what the effects take from their pools for the first time.
        for (int round = 0; round < 2; ++round) {
            Do(game, fmt::format("level {}; until ready", kFusingLevel));
            const auto before = GameInfo::Current().level.Bubbles().size();
            Do(game, "shoot 90");
            meter.StepUntil(IsLevelReady, 30, frames);
            cleared = before - GameInfo::Current().level.Bubbles().size();
        }
        const double p99 = Percentile(Milliseconds(frames), kShare);
        const std::string name = fmt::format("{} and {}", pair.deal, pair.onBoard);
        fmt::print("  {:<28} p99 {:5.2f} ms (wall {:5.2f}), most {:5.2f} ms, {:3} frames, {:3} bubbles cleared\n", name,
                   p99, Percentile(WallMilliseconds(frames), kShare), Percentile(Milliseconds(frames), 1),
                   frames.size(), cleared);
        if (p99 > heaviest) heaviest = p99, heaviestName = name;
    }
    Report(fmt::format("Heaviest fusion ({}), 99th percentile frame", heaviestName), heaviest, kFrameLimitMs, "ms");
}

// ---- The map ----

void CloseEveryPopup(Playtest& game) {
    for (int round = 0; round < 10 && !OpenPopups().empty(); ++round) {
        for (const Ref<Popup>& popup : OpenPopups()) popup->Close();
        game.Wait(1);
    }
}

void MapFling() {
    Playtest game({});
    FrameMeter meter(game);
    Do(game, fmt::format("put next_level int 150; {}; launch; until scene LevelScreen; wait 3", kSignedToday));
    CloseEveryPopup(game);
    std::vector<FrameSample> frames;
    constexpr int kFlings = 8;
    constexpr float kGlideSeconds = 2.5F;
    for (int fling = 0; fling < kFlings; ++fling) {
        // Up the map and back down by turns, a quick stroke of most of the screen.
        const float from = fling % 2 == 0 ? 1500 : 500;
        const float to = fling % 2 == 0 ? 500 : 1500;
        frames.push_back(meter.Measure([&] { game.Press({540, from}); }));
        for (int step = 1; step <= 4; ++step)
            frames.push_back(meter.Measure([&] { game.Move({540, from + (to - from) * step / 4}); }));
        frames.push_back(meter.Measure([&] { game.Release(); }));
        meter.StepFor(kGlideSeconds, frames);
    }
    Report("Map fling, 99th percentile frame", Percentile(Milliseconds(frames), kShare), kFrameLimitMs, "ms");
    Note("on the wall clock", Percentile(WallMilliseconds(frames), kShare), "ms");
    Note("most of one frame", Percentile(Milliseconds(frames), 1), "ms");
    Note("batches in the map's busiest frame", MostBatches(frames), "");
}

// ---- Popups and scenes ----

std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(fs::path(platform::ShippedAssetsFolder()) / "templates/Prefab/Popups"))
        names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

// The longest frame from the request until the scene is settled and drawn.
double SceneBuild(FrameMeter& meter, const std::function<void()>& load, const std::function<bool()>& built) {
    load();
    std::vector<FrameSample> frames;
    meter.StepUntil([&] { return built() && IsSceneSettled(); }, 30, frames);
    meter.StepFor(0.1F, frames);
    return Percentile(Milliseconds(frames), 1);
}

void SceneBuilds() {
    Playtest game({});
    FrameMeter meter(game);
    Do(game, fmt::format("put next_level int 60; {}; launch; until scene LevelScreen; wait 3", kSignedToday));
    const auto scene = [](std::string_view name) { return [name] { return Scenes().ActiveName() == name; }; };
    struct Visit {
        std::string_view name;
        std::function<void()> load;
        std::function<bool()> built;
    };
    const Visit visits[] = {
        {"GameScreen (level 60)",
         [] {
             Player().LastSelectLevel.SetValue(60);
             Globals::Instance()->LoadScene(kLevelScene, true, true);
         },
         [] { return RunningLevel() != nullptr; }},
        {"LevelScreen", [] { Scenes().Load(kHubScene); }, scene(kHubScene)},
        {"CityScreen", [] { Scenes().Load(kCityScene); }, scene(kCityScene)},
        {"LevelScreenOnlyLoader", [] { Scenes().Load(kHubWithKeptMapScene); }, scene(kHubWithKeptMapScene)},
    };
    double slowest = 0;
    fmt::print("Scenes, the longest frame from the request until the scene is drawn:\n");
    for (const Visit& visit : visits) {
        const double spent = SceneBuild(meter, visit.load, visit.built);
        fmt::print("  {:<40} {:6.2f} ms\n", visit.name, spent);
        slowest = std::max(slowest, spent);
    }
    Report("Slowest scene build, one frame", slowest, kBuildLimitMs, "ms");
}

// The open and the frame that first draws it, the first time and again.
struct PopupBuild {
    std::string name;
    double first = 0;
    double again = 0;
};

std::optional<double> OpenOnce(Playtest& game, FrameMeter& meter, const std::string& name) {
    CloseEveryPopup(game);
    Ref<Popup> popup;
    const FrameSample sample = meter.Measure([&] {
        popup = BaseScreen::CurBaseScreen()->OpenPopup(fmt::format("Popups/{}", name));
        game.Step();
    });
    if (!popup) return std::nullopt;
    return sample.milliseconds;
}

void PopupBuilds() {
    std::vector<PopupBuild> builds;
    // Those of a level are opened in a level, the rest in the hub; a popup that needs what neither gives is left out.
    for (const bool inLevel : {false, true}) {
        Playtest game({});
        FrameMeter meter(game);
        Do(game, fmt::format("put next_level int 60; {}; launch; until scene LevelScreen; wait 3", kSignedToday));
        if (inLevel) Do(game, "level 60; until ready");
        for (const std::string& name : PopupNames()) {
            if (std::ranges::find(builds, name, &PopupBuild::name) != builds.end()) continue;
            try {
                const auto first = OpenOnce(game, meter, name);
                const auto again = OpenOnce(game, meter, name);
                if (first && again) builds.push_back({name, *first, *again});
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
                // Not a popup of its own (a file of parts), or one that needs its opener's setup.
            }
            if (!game.IsRunning()) break;
        }
    }
    std::ranges::sort(builds, std::greater{}, &PopupBuild::first);
    fmt::print("Popups ({} opened), the open and the frame that first draws it, first time / again:\n", builds.size());
    for (const PopupBuild& build : builds)
        fmt::print("  {:<40} {:6.2f} / {:6.2f} ms\n", build.name, build.first, build.again);
    Report("Slowest popup build, one frame", builds.empty() ? 0 : builds.front().first, kBuildLimitMs, "ms");
}

// ---- Batches ----

// Levels of every kind and stage: boss, paint and cooking levels among them.
std::vector<std::string> SampledLevels() {
    std::vector<std::string> levels{"1", "11", "12", "40", "112", "113", "Thanks 1", "Thanks 3"};
    constexpr int kLastLevel = 350;
    constexpr int kEvery = 15;
    for (int level = kEvery; level <= kLastLevel; level += kEvery) levels.push_back(std::to_string(level));
    return levels;
}

void LevelBatches(bool explain) {
    Playtest game({});
    FrameMeter meter(game);
    meter.graphics.explain = explain;
    Do(game, fmt::format("put next_level int 351; {}; launch; until scene LevelScreen", kSignedToday));
    int most = 0;
    std::string busiestLevel;
    std::string busiestFrame;
    fmt::print("Batches of the busiest frame of each level, played to its end by the bot:\n ");
    for (const std::string& level : SampledLevels()) {
        Do(game, fmt::format("level {}; until ready", level));
        meter.TakeMostBatches();
        Do(game, "autoplay; wait 3");
        const int batches = meter.TakeMostBatches();
        fmt::print(" {}: {}", level, batches);
        if (batches > most) most = batches, busiestLevel = level, busiestFrame = meter.graphics.busiestFrame;
    }
    fmt::print("\n");
    Report(fmt::format("Batches of a level's frame, most (level {})", busiestLevel), most, kBatchLimit, "");
    if (explain) fmt::print("{}", busiestFrame);
}

}  // namespace
}  // namespace orbwright

int main(int argc, char** argv) try {
    using namespace orbwright;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool explain = std::ranges::count(arguments, "--explain") > 0;
    const std::vector<std::pair<std::string_view, std::function<void()>>> parts{
        {"fusions", Fusions},
        {"map", MapFling},
        {"scenes", SceneBuilds},
        {"popups", PopupBuilds},
        {"batches", [explain] { LevelBatches(explain); }}};
    for (const auto& [name, run] : parts) {
        if (std::ranges::count(arguments, name) > 0 || std::ssize(arguments) == (explain ? 1 : 0)) run();
    }
    return misses == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "game_benchmark: {}\n", error.what());
    return 2;
}
