/*
 * Keeps a stored stock of lives and tops it up by the clock, including for time spent away. The
 * stock and the moment the next life falls due are both in the store, and CheckLives turns that
 * moment back into lives and a countdown on creation and on return from a pause. From there
 * OnUpdate counts down in steps of at least a second, storing the due moment anew at each step.
 * Two signals carry the results to LivesWidget.
 */
#include "framework/profile/lives.h"

#include <limits>

#include "engine/core/device/local_clock.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/stored/stored_format.h"

namespace orbwright {
namespace {

constexpr std::string_view kLivesKey = "num_lives";
// UTC in ticks of 100 ns since the year 1, with the top bit set, as decimal text.
constexpr const char* kDueKey = "next_life_time";
// Today's tick counts are near 6.4e17, far below 2^63, so this bit is free to be set on writing
// and masked off on reading.
constexpr std::int64_t kTopBit = std::numeric_limits<std::int64_t>::min();
constexpr double kTicksPerSecond = 1e7;
// 719162 days of 86400 seconds.
constexpr double kSecondsFromYear1To1970 = 62135596800;

double UtcSecondsSinceYear1() { return WallClock().Now().seconds - WallClock().UtcOffset() + kSecondsFromYear1To1970; }

const GameConfiguration& GameConfig() { return Config().game; }

}  // namespace

int LivesSystem::Lives() { return Store().GetInt(kLivesKey); }
void LivesSystem::AddLife(const GameConfiguration& configuration) {
    // The cap also pulls a stock above MaxLives back down to it.
    Store().SetInt(kLivesKey, std::min(SaturatingAdd(Lives(), 1), configuration.MaxLives));
}
// Raising the stock to at least 1 first keeps it from going negative: 3 becomes 2, and 0 stays 0.
void LivesSystem::RemoveLife() { Store().SetInt(kLivesKey, std::max(Lives(), 1) - 1); }
void LivesSystem::Refill(const GameConfiguration& configuration) { Store().SetInt(kLivesKey, configuration.MaxLives); }

void CheckForFreeLives::OnCreate() {
    if (!Store().HasKey(kLivesKey)) LivesSystem::Refill(GameConfig());
    CheckLives();
}

void CheckForFreeLives::OnPause(bool paused) {
    if (!paused) CheckLives();
}

void CheckForFreeLives::OnQuit() {
    if (FindObject("GameScreen")) RemoveLife();
}

void CheckForFreeLives::CheckLives() {
    // The countdown stays off unless a StartCountdown below turns it on again.
    isRunningCountdown = false;
    const int most = GameConfig().MaxLives;
    const int period = GameConfig().TimeToNextLife;
    const std::int64_t stored = ReadStored(kDueKey, std::int64_t{0});
    if (LivesSystem::Lives() >= most || stored == 0) return;

    const double ahead = static_cast<double>(stored & ~kTopBit) / kTicksPerSecond - UtcSecondsSinceYear1();
    // The cap keeps the cast to int in range when the due time lies absurdly far ahead, as after
    // the clock was set back.
    if (ahead > 0) return StartCountdown(static_cast<int>(std::min<double>(ahead, std::numeric_limits<int>::max())));
    const auto overdue = static_cast<std::int64_t>(-ahead);
    // The 1 is the life that was due at the stored moment, the quotient those due since. With a
    // period of 1800 and 4000 seconds overdue, that is 1 + 2 = 3 lives, and 400 seconds of the
    // next wait have passed, so 1400 remain.
    const std::int64_t lives = LivesSystem::Lives() + overdue / period + 1;
    Store().SetInt(kLivesKey, static_cast<int>(std::min<std::int64_t>(lives, most)));
    if (lives < most) StartCountdown(period - static_cast<int>(overdue % period));
    onCountdownFinished.Emit(LivesSystem::Lives());
}

void CheckForFreeLives::SetTimeToNextLife(int seconds) {
    WriteStored(kDueKey, static_cast<std::int64_t>((UtcSecondsSinceYear1() + seconds) * kTicksPerSecond) | kTopBit);
}

void CheckForFreeLives::StartCountdown(int seconds) {
    SetTimeToNextLife(seconds);
    timeSpan = seconds;
    isRunningCountdown = true;
    onCountdownUpdated.Emit(timeSpan, LivesSystem::Lives());
}

void CheckForFreeLives::StopCountdown() {
    isRunningCountdown = false;
    onCountdownFinished.Emit(LivesSystem::Lives());
}

void CheckForFreeLives::OnUpdate() {
    if (!isRunningCountdown) return;
    accTime += Time().delta;
    if (accTime < 1) return;
    accTime = 0;
    // Runs before the test for 0, so listeners also see the last second.
    StartCountdown(timeSpan - 1);
    if (timeSpan > 0) return;
    // Must come before AddLife, which starts the next wait only when no countdown is running.
    StopCountdown();
    AddLife();
}

void CheckForFreeLives::StartCountdownIfShort() {
    // A running countdown is left alone, so losing a second life does not restart the wait for the
    // first.
    if (LivesSystem::Lives() < GameConfig().MaxLives && !isRunningCountdown)
        StartCountdown(GameConfig().TimeToNextLife);
}

void CheckForFreeLives::AddLife() {
    LivesSystem::AddLife(GameConfig());
    if (LivesSystem::Lives() >= GameConfig().MaxLives) StopCountdown();
    StartCountdownIfShort();
}

void CheckForFreeLives::RemoveLife() {
    LivesSystem::RemoveLife();
    StartCountdownIfShort();
}

void CheckForFreeLives::Subscribe(const Scope& owner, const std::function<void(int, int)>& update,
                                  const std::function<void(int)>& finish) {
    onCountdownUpdated.Connect(owner, update);
    onCountdownFinished.Connect(owner, finish);
    if (LivesSystem::Lives() < GameConfig().MaxLives) {
        update(timeSpan, LivesSystem::Lives());
    } else {
        finish(LivesSystem::Lives());
    }
}

void CheckForFreeLives::Unsubscribe(const Scope& owner) {
    onCountdownUpdated.Disconnect(owner);
    onCountdownFinished.Disconnect(owner);
}

void LivesWidget::Bind(Fields& fields) {
    fields.Required("source", source);
    fields.Required("livesText", livesText);
    fields.Required("timeText", timeText);
}

void LivesWidget::OnStart() {
    const auto show = [this](int lives, std::string time) {
        livesText->Set(lives);
        timeText->Set(std::move(time));
    };
    source->Subscribe(
        *this,
        [show](int seconds, int lives) {
            // 125 seconds show as 02:05.
            show(lives, fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute % kSecondsPerMinute,
                                    seconds % kSecondsPerMinute));
        },
        [show](int lives) { show(lives, "Full"); });
}

}  // namespace orbwright
