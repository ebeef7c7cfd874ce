// The pass card's entry on the hub: the time left of the card in force, and a red point while a reward waits.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/lifecycle/timer_manager.h"

namespace orbwright {

class ObjectPool;

class PassCardBtn : public Component {
public:
    void Bind(Fields& fields) override;

    // The bump that a landing key gives the button.
    void PlayHit() const;
    void HandleEvent(const UpdataPassCarEvent& /*event*/) const { RefreshRedPoint(); }

    // "1d 2h".
    static std::string CountdownText(TimeStamp secondsLeft);

    // The key that the map flies in after a first win, and where it lands.
    Ref<Object> m_passCardKeyFlyEffect;
    Ref<ObjectPool> Gold_coin_Fall_pool;

protected:
    void OnCreate() override { EventManager::RegisterListener<UpdataPassCarEvent>(*this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { EventManager::UnregisterListener<UpdataPassCarEvent>(*this); }

private:
    using Timer = std::shared_ptr<TimerManager::Timer>;

    void StartTimers(TimeStamp secondsLeft);
    void StopTimers();
    // Hides the button when the pass is over, or counts down the card that follows.
    void OnCardEnded();
    void RefreshRedPoint() const;
    void RefreshText() const;

    Ref<Object> m_RedPoint;
    Ref<Text> m_PassCardLab;
    Ref<Animator> m_BtnAnimator;
    Timer _endDownTimer;
    Timer _TickTimer;
};

}  // namespace orbwright
