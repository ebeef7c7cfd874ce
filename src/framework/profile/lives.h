// A stock of lives that refills with time. Nothing reads the stock, so lives never keep anyone from playing.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace orbwright {

struct GameConfiguration;

namespace LivesSystem {

int Lives();
void AddLife(const GameConfiguration& configuration);
void RemoveLife();
void Refill(const GameConfiguration& configuration);

}  // namespace LivesSystem

class CheckForFreeLives : public Component {
public:
    void AddLife();
    void RemoveLife();
    // Adds the lives that fell due while the game was away.
    void CheckLives();
    void StartCountdown(int seconds);
    void StopCountdown();
    static void SetTimeToNextLife(int seconds);

    // `update` gets the seconds to the next life and the lives, `finish` the lives. One of them is called at once.
    void Subscribe(const Scope& owner, const std::function<void(int, int)>& update,
                   const std::function<void(int)>& finish);
    void Unsubscribe(const Scope& owner);

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void OnUpdate() override;
    void StartCountdownIfShort();

    Signal<int, int> onCountdownUpdated;
    Signal<int> onCountdownFinished;
    bool isRunningCountdown = false;
    float accTime = 0;
    int timeSpan = 0;
};

// Shows the lives and the time to the next.
class LivesWidget : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Ref<CheckForFreeLives> source;
    Ref<Text> livesText;
    Ref<Text> timeText;
};

}  // namespace orbwright
