/*
 * Counts down the pass card on its hub button with two real-time timers, one that fires at the
 * card's end and one that redraws the text each second. They run while the button is enabled, and
 * OnCardEnded either hides it or starts them again.
 */
#include "features/pass_card/pass_card_btn.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "features/pass_card/pass_card_system.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "map/level_screen.h"

namespace orbwright {

void PassCardBtn::Bind(Fields& fields) {
    fields.Required("m_RedPoint", m_RedPoint);
    fields.Required("m_PassCardLab", m_PassCardLab);
    fields.Required("m_BtnAnimator", m_BtnAnimator);
    fields.Required("m_passCardKeyFlyEffect", m_passCardKeyFlyEffect);
    fields.Required("Gold_coin_Fall_pool", Gold_coin_Fall_pool);
    // A press is the hub's to answer.
    fields.Handler("OnButtonPassCar", [] {
        if (const Ref<LevelScreen> hub = LevelScreen::Current()) hub->OnButtonPassCar();
    });
}

std::string PassCardBtn::CountdownText(TimeStamp secondsLeft) {
    // Whole days, then the whole hours of the rest: 93600 seconds are 1 day and 7200 seconds, so
    // "1d 2h". Minutes are dropped.
    return fmt::format("{}d {}h", secondsLeft / kSecondsPerDay, secondsLeft % kSecondsPerDay / kSecondsPerHour);
}

void PassCardBtn::OnEnable() {
    const TimeStamp left = PassCardSystem::GetSurplusTime();
    // An existing end timer means that both are running. StopTimers empties the members, so the
    // next enable starts afresh.
    if (left > 0 && !_endDownTimer) StartTimers(left);
    RefreshRedPoint();
    RefreshText();
}

void PassCardBtn::OnDisable() { StopTimers(); }

void PassCardBtn::StartTimers(TimeStamp secondsLeft) {
    TimerManager& timers = TimerManager::Instance();
    _endDownTimer = timers.CreateTimer(static_cast<float>(secondsLeft), {*this, [this] { OnCardEnded(); }},
                                       TimerType::RealTime, false);
    _TickTimer = timers.CreateTimer(1, {*this, [this] { RefreshText(); }}, TimerType::RealTime, true);
    _endDownTimer->Start();
    _TickTimer->Start();
}

void PassCardBtn::StopTimers() {
    for (Timer* timer : {&_endDownTimer, &_TickTimer}) {
        if (*timer) std::exchange(*timer, {})->Stop();
    }
}

void PassCardBtn::OnCardEnded() {
    StopTimers();
    // The next card takes over as this one ends, in its last second still this one's: the button stays for it.
    const PassCard* card = PassCardSystem::GetPassCard();
    const std::vector<PassCard>& cards = Config().passCards.PassCards;
    // Compared by address, so the card has to point into this very list.
    const bool nextFollows = card != nullptr && card != &cards.back();
    const TimeStamp left = PassCardSystem::GetSurplusTime();
    if (left <= 0 && !nextFollows) {
        Self().SetActive(false);
        return;
    }
    // With no time left but a card to follow, a one-second timer brings control back here to look
    // again.
    StartTimers(std::max<TimeStamp>(left, 1));
    RefreshRedPoint();
    RefreshText();
}

void PassCardBtn::PlayHit() const { m_BtnAnimator->Play("Pressed"); }

void PassCardBtn::RefreshRedPoint() const { m_RedPoint->SetActive(PassCardSystem::CanGiveAward()); }

void PassCardBtn::RefreshText() const { m_PassCardLab->Set(CountdownText(PassCardSystem::GetSurplusTime())); }

}  // namespace orbwright
