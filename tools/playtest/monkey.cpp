/*
 * Plays the running game at random for a stretch of game time. Each round lists the visible
 * controls afresh, checks how long the game has offered nothing to do, and carries out one random
 * action. The actions go through the Playtest, which steps the game, and draw from its own random
 * stream.
 */
#include "playtest/monkey.h"

#include "playtest/observer.h"

namespace orbwright {
namespace {

constexpr float kStuckSeconds = 90;

Vec2 AnyPoint(RandomStream& random) { return {random.Range(0.0F, kDesignSize.x), random.Range(0.0F, kDesignSize.y)}; }

// On a board this is a shot.
void Drag(Playtest& test) {
    const Vec2 from = AnyPoint(test.random);
    const Vec2 to = AnyPoint(test.random);
    test.Press(from);
    const int steps = test.random.Range(1, 20);
    // Starts at 1 because the press already stands at the first point; the last step has fraction
    // 1 and so ends on the target.
    for (int step = 1; step <= steps; ++step)
        test.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    test.Release();
}

void Act(Playtest& test, std::vector<ControlInfo>& controls) {
    constexpr int kMostHoursSkipped = 30;
    const int roll = test.random.Range(0, 100);
    // With few controls, as on a board, most actions should go elsewhere.
    const int shareOfControls = OpenPopups().empty() ? std::min(45, 6 * static_cast<int>(controls.size())) : 60;
    // With three controls and no popup, rolls below 18 tap a control. From eight controls on the
    // share stays at 45.
    if (roll < shareOfControls && !controls.empty()) {
        test.Tap(test.random.Pick(controls).point);
    } else if (roll < 70) {
        test.Tap(AnyPoint(test.random));
    } else if (roll < 90) {
        Drag(test);
    } else if (roll < 99) {
        test.Wait(test.random.Range(0.0F, 3.0F));
    } else {
        test.platform.clock.now.seconds += test.random.Range(0, kMostHoursSkipped * kSecondsPerHour);
    }
    test.Wait(test.random.Range(0.02F, 0.4F));
}

}  // namespace

void RunMonkey(Playtest& test, float seconds) {
    test.RequireRunning();
    double lastPlayable = Time().realNow;
    for (const double end = Time().realNow + seconds; Time().realNow < end;) {
        std::vector<ControlInfo> controls = VisibleControls();
        if (IsPlayable(controls)) lastPlayable = Time().realNow;
        if (Time().realNow - lastPlayable > kStuckSeconds) throw CommandError("the game is stuck in " + SceneName());
        Act(test, controls);
    }
}

}  // namespace orbwright
