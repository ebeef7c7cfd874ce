// How fast a level plays without drawing (the budget is 100 times real time), and what one update of the aim costs on
// a full board (50 microseconds, and no allocation).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "playtest/bot.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// The sanitizers bring their own allocator.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace orbwright {
namespace {

using Clock = std::chrono::steady_clock;

void EnterFullBoard(Playtest& game) {
    for (const char* command : {"level 12", "until ready"}) game.Run(command);
}

void PlayLevel(benchmark::State& state) {
    Playtest game({});
    game.Launch();
    double played = 0;
    double spent = 0;
    for ([[maybe_unused]] auto round : state) {
        EnterFullBoard(game);
        const double begun = Time().now;
        std::chrono::duration<double> playing{0};
        while (!GameLogic::Instance()->GameWon && !GameLogic::Instance()->GameLost) {
            const BotChoice choice = ChooseShot();
            const auto start = Clock::now();
            PlayShot(game, choice);
            game.Until(IsLevelReady, "the board to rest");
            playing += Clock::now() - start;
        }
        state.SetIterationTime(playing.count());
        played += Time().now - begun;
        spent += playing.count();
    }
    state.counters["times_real_time"] = played / spent;
}
BENCHMARK(PlayLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void UpdateAim(benchmark::State& state) {
    constexpr int kAims = 480;
    Playtest game({});
    game.Launch();
    EnterFullBoard(game);
    Shooter& shooter = *Shooter::Instance();
    int aim = 0;
    const auto turn = [&] { shooter.OrientDots(Direction(30 + 0.25F * static_cast<float>(aim++ % kAims))); };
    // One sweep takes all the markers that it needs from their pool.
    while (aim < kAims) turn();
    std::size_t made = 0;
    for ([[maybe_unused]] auto round : state) {
        const std::size_t before = allocations;
        turn();
        made += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(UpdateAim)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbwright
