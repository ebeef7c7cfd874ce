// How long the first picture takes from the start of the process, and how much memory the process needs at most: for
// a bare SDL window that only clears itself (the floor), and for the game, which then goes on into the hub and a
// level. Both run in the same display, in the same way, a few times by turns. Each figure is printed beside its
// limit; the program fails when one misses it.
//
//   startup_benchmark [ROUNDS]
//
// It needs a display: docs/performance.md runs it under Xvfb.
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/device/graphics.h"
#include "engine/core/device/platform.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/profile/player_model.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "platform/desktop_platform.h"
#include "platform/folders.h"
#include "platform/sdl/sdl_graphics.h"
#include "playtest/bot.h"
#include "playtest/observer.h"

namespace orbwright {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kStartShare = 2;
constexpr double kMemoryShare = 3.5;
// How long each process keeps drawing after its first picture, so that both reach their steady size.
constexpr double kFloorSeconds = 3;
constexpr double kLevelSeconds = 5;
constexpr int kTourLevel = 40;

// The steady clock is the same in every process, so a child can tell how long ago its parent started it.
double MillisecondsSince(std::int64_t startTicks) {
    const auto now = Clock::now().time_since_epoch().count();
    return std::chrono::duration<double, std::milli>(Clock::duration(now - startTicks)).count();
}

// The window that the game opens, at the same size.
SDL_Window* OpenLikeTheGame() {
    constexpr float kShareOfDesktop = 0.9F;
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 size = platform::Letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).Size();
    return SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                            static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

int RunFloor(std::int64_t startTicks) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = OpenLikeTheGame();
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) throw std::runtime_error(SDL_GetError());
    std::optional<double> firstFrame;
    for (const auto until = Clock::now() + std::chrono::duration<double>(kFloorSeconds); Clock::now() < until;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_SetRenderDrawColor(renderer, 0x14, 0x0C, 0x30, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        // Timed as the game's is: once the picture is drawn, before it is presented.
        if (!firstFrame) firstFrame = MillisecondsSince(startTicks);
        SDL_RenderPresent(renderer);
    }
    fmt::print("{}\n", *firstFrame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Passes the pictures on to the window, notes when the first is drawn, and walks the game from the start into a level
// and out again, as a player who taps Play would.
class Tour : public GraphicsDevice {
public:
    Tour(GraphicsDevice& screen, std::int64_t startTicks) : window(screen), start(startTicks) {}

    void Draw(const DrawList& list) override {
        window.Draw(list);
        if (!firstFrame) firstFrame = MillisecondsSince(start);
        Walk();
    }
    void DropUnusedPages() override { window.DropUnusedPages(); }

    std::optional<double> firstFrame;
    bool Reached() const { return inLevelSince.has_value(); }

private:
    void Walk() {
        if (!IsSceneSettled()) return;
        if (!enteredLevel && IsHubScene(Scenes().ActiveName())) {
            enteredLevel = true;
            Player().LastSelectLevel.SetValue(kTourLevel);
            Globals::Instance()->LoadScene(kLevelScene, true, true);
        } else if (enteredLevel && RunningLevel() && !inLevelSince) {
            inLevelSince = Clock::now();
        } else if (inLevelSince && Clock::now() - *inLevelSince > std::chrono::duration<double>(kLevelSeconds)) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    }

    GraphicsDevice& window;
    std::int64_t start;
    bool enteredLevel = false;
    std::optional<Clock::time_point> inLevelSince;
};

int RunGame(std::int64_t startTicks) {
    const platform::TemporaryFolder data;
    platform::DesktopPlatform desktop(data.Path());
    Platform& device = desktop.Interfaces();
    Tour tour(*device.graphics, startTicks);
    device.graphics = &tour;
    // Past the lessons and the calendar, as a player who comes back.
    const auto runtime = MakeRuntime(device, "", 1);
    Player().NextLevel.SetValue(kTourLevel + 1);
    LaunchGame();
    desktop.Run(*runtime);
    runtime->Quit();
    if (!tour.firstFrame || !tour.Reached()) throw std::runtime_error("the game did not reach its level");
    fmt::print("{}\n", *tour.firstFrame);
    return 0;
}

struct Run {
    double firstFrameMs = 0;
    double peakMegabytes = 0;
};

// Starts this program again in that part and waits for it.
Run RunChild(const char* self, std::string_view part) {
    const std::string ticks = std::to_string(Clock::now().time_since_epoch().count());
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(self, self, std::string(part).c_str(), ticks.c_str(), nullptr);
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        throw std::runtime_error(fmt::format("the {} ended badly ({})", part, status));
    constexpr double kKilobytesPerMegabyte = 1024;
    return {std::stod(text), static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Compare(const char* self, int rounds) {
    std::vector<double> floorStarts, gameStarts, floorPeaks, gamePeaks;
    for (int round = 0; round < rounds; ++round) {
        const Run floor = RunChild(self, "floor");
        const Run game = RunChild(self, "game");
        floorStarts.push_back(floor.firstFrameMs);
        floorPeaks.push_back(floor.peakMegabytes);
        gameStarts.push_back(game.firstFrameMs);
        gamePeaks.push_back(game.peakMegabytes);
        fmt::print("  round {}: floor {:.0f} ms, {:.0f} MB; game {:.0f} ms, {:.0f} MB\n", round + 1, floor.firstFrameMs,
                   floor.peakMegabytes, game.firstFrameMs, game.peakMegabytes);
    }
    const double floorStart = Median(floorStarts);
    const double gameStart = Median(gameStarts);
    const double floorPeak = Median(floorPeaks);
    const double gamePeak = Median(gamePeaks);
    bool within = true;
    const auto report = [&within](std::string_view what, double figure, double floor, double share,
                                  std::string_view unit) {
        const bool ok = figure <= floor * share;
        within = within && ok;
        fmt::print("{:<58} {:>8.0f} {:<3} (limit {} x the floor's {:.0f} = {:.0f} {}){}\n", what, figure, unit, share,
                   floor, floor * share, unit, ok ? "" : "  MISSED");
    };
    fmt::print("Medians of {} rounds:\n", rounds);
    report("First frame of the game, from the start of the process", gameStart, floorStart, kStartShare, "ms");
    report("Peak memory of the game, start-up, hub and a level", gamePeak, floorPeak, kMemoryShare, "MB");
    return within ? 0 : 1;
}

}  // namespace
}  // namespace orbwright

int main(int argc, char** argv) try {
    using namespace orbwright;
    const std::string_view part = argc > 1 ? argv[1] : "";
    if (argc == 3 && part == "floor") return RunFloor(std::stoll(argv[2]));
    if (argc == 3 && part == "game") return RunGame(std::stoll(argv[2]));
    return Compare(argv[0], argc > 1 ? std::stoi(argv[1]) : 3);
} catch (const std::exception& error) {
    fmt::print(stderr, "startup_benchmark: {}\n", error.what());
    return 2;
}
