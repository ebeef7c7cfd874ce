/*
 * Plays short board effects that end by going back to their pools. A flight locks the screen's
 * input in Init, then a routine waits, moves the token to the goal panel, calls the Arrive
 * override to raise the collect event and unlocks. The petal is driven by its own update instead
 * and touches neither input nor goals.
 */
#include "combos/collect_flights.h"

#include "engine/scene/component_registry.h"
#include "framework/event_manager.h"
#include "framework/pools/object_pool.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/goal_widgets.h"

namespace orbwright {

void CollectFlight::Init() {
    const Ref<GameScreen> screen = GameScreen::Current();
    if (!screen) {
        // There is no goal to fly to.
        ReturnToPool(Ref(&Self()));
        return;
    }
    screen->LockInput();
    Start(Fly(screen->GoalsPanel().Position()));
}

// The routine stops if the token is taken back early, as a replay in place does; that replay also frees the input.
Routine CollectFlight::Fly(Vec3 destination) {
    co_await Seconds(kWaitSeconds);
    destination.x -= kShortOfPanel;
    SoundPlayer::PlaySoundFx("43");
    // The token keeps its own depth; only x and y come from the panel.
    TweenMove(*this, Ref(&Self()), WithZ(Vec2(destination), Self().Position().z), kFlightSeconds)
        .SetEase(Ease::OutCirc);
    co_await Seconds(kFlightSeconds);
    Arrive();
    ReturnToPool(Ref(&Self()));
    // The screen is looked up again, since 1.38 seconds of waiting have passed and there may be
    // none by now.
    if (const Ref<GameScreen> screen = GameScreen::Current()) screen->UnlockInput();
}

void CandyMoveParticles::Arrive() const { EventManager::RaiseEvent(CollectablesCandyEvent{1}); }

void GemMoveParticles::Arrive() const { EventManager::RaiseEvent(CollectablesGemEvent{1}); }

void Flower_Fly_Particles::Bind(Fields& fields) {
    fields.Optional("Delay", Delay);
    fields.Optional("w_curve", w_curve);
}

void Flower_Fly_Particles::OnEnable() {
    m_startFly = true;
    m_flystartTime = Time().realNow;
    accTime = 0;
}

// Records only the centre line and the side; OnUpdate does the moving. With x at -1.5 and a curve
// value of 0.5, the petal is drawn at -1.5 - 2 * 0.5 = -2.5.
void Flower_Fly_Particles::SetPosition(Vec3 position) {
    targetX = position.x;
    speedNum = position.x >= 0 ? 2.0F : -2.0F;
}

void Flower_Fly_Particles::OnUpdate() {
    if (m_startFly) {
        const auto elapsed = static_cast<float>(Time().realNow - m_flystartTime);
        if (elapsed > Delay) {
            m_startFly = false;
        } else {
            const float sway = w_curve.Evaluate(elapsed / Delay);
            Self().SetPosition(Vec3(targetX + speedNum * sway, Self().Position().y + Time().delta * kRise, 0));
        }
    }
    // The sway above is timed by the real clock, but the return to the pool by summed frame time.
    accTime += Time().delta;
    if (accTime >= Delay) ReturnToPool(Ref(&Self()));
}

void RegisterCollectFlights(ComponentRegistry& registry) {
    registry.Add<CandyMoveParticles, GemMoveParticles, Flower_Fly_Particles>();
}

}  // namespace orbwright
