/*
 * Drives small visual effects through component hooks. The three stars fly in a routine that
 * starts with a list of targets, while the single star and the plane are updated frame by frame.
 * Two of the effects end by going back to a pool, so an object can be enabled many times, and
 * several OnEnable hooks reset what the last use left behind.
 */
#include "combos/star_effects.h"

#include "bubbles/bubble.h"
#include "engine/scene/component_registry.h"
#include "framework/config/gameplay_constants.h"
#include "framework/pools/object_pool.h"

namespace orbwright {

void ThreeStarParticles::Bind(Fields& fields) {
    fields.Required("star1", star1);
    fields.Required("star2", star2);
    fields.Required("star3", star3);
}

void ThreeStarParticles::OnEnable() {
    for (const Ref<Object>& star : Stars()) star->SetActive(false);
}

void ThreeStarParticles::SetBubbleList(const BubbleList& bubbles, Callback<> done) {
    if (bubbles.empty()) {
        done.CallOnce();
        return;
    }
    // The resting places are read before the flight moves the stars, because Fly puts them back
    // there at the end.
    star1Position = star1->Position();
    star2Position = star2->Position();
    star3Position = star3->Position();
    std::array<Vec3, 3> destinations{};
    // The list is not empty here, so size() - 1 cannot wrap round. With two bubbles the stars go
    // to bubbles 0, 1 and 1.
    for (std::size_t index = 0; index < destinations.size(); ++index)
        destinations[index] = bubbles[std::min(index, bubbles.size() - 1)]->Self().Position();
    Start(Fly(destinations, std::move(done)));
}

// The destinations are taken by value because the routine outlives the caller's local array.
Routine ThreeStarParticles::Fly(std::array<Vec3, 3> destinations, Callback<> done) {
    const std::array<Ref<Object>, 3> stars = Stars();
    for (std::size_t index = 0; index < stars.size(); ++index) {
        if (index > 0) co_await Seconds(kStagger);
        stars[index]->SetActive(true);
        TweenMove(*this, stars[index], destinations[index], kFlightSeconds).SetEase(Ease::OutCirc);
    }
    // The wait counts from the last star's start. The stars leave at 0, 0.15 and 0.3 seconds, so
    // the last one lands at 0.8.
    co_await Seconds(kFlightSeconds);
    const std::array<Vec3, 3> home{star1Position, star2Position, star3Position};
    for (std::size_t index = 0; index < stars.size(); ++index) {
        // Each star is hidden before it jumps home, so the jump does not show.
        stars[index]->SetActive(false);
        stars[index]->SetPosition(home[index]);
    }
    done.CallOnce();
}

void OneStarParticles::Bind(Fields& fields) {
    fields.Optional("Delay", Delay);
    fields.Optional("w_curve", w_curve);
    fields.Optional("differenceX", differenceX);
    fields.Optional("differenceY", differenceY);
}

// Whether this component is found decides how OnUpdate ends the flight: back to the pool, or faded
// out in place.
void OneStarParticles::OnStart() { pooledObject = Get<PooledObject>(); }

void OneStarParticles::OnEnable() {
    Self().SetLocalPosition(Vec3(0));
    Self().SetAlpha(1);
    m_flystartTime = Time().realNow;
    m_startFly = true;
    accTime = 0;
}

void OneStarParticles::OnUpdate() {
    const auto elapsed = static_cast<float>(Time().realNow - m_flystartTime);
    // The sideways place is set afresh from the curve, while the height adds up frame by frame. A
    // curve value of 0.5 with differenceX 40 gives x = -20.
    if (m_startFly && elapsed <= Delay) {
        const Vec3 at = Self().LocalPosition();
        Self().SetLocalPosition(
            {-w_curve.Evaluate(elapsed / Delay) * differenceX, at.y + Time().delta * differenceY, 0});
    }
    accTime += Time().delta;
    if (accTime < Delay || !m_startFly) return;
    // Cleared first, so that the ending runs once until OnEnable sets it again.
    m_startFly = false;
    if (pooledObject) {
        Self().SetPosition(Vec3(0));
        ReturnToPool(Self());
    } else {
        // A part of a larger effect fades out with its flight, and comes back with the next use.
        Self().SetAlpha(0);
    }
}

void ColorBombMovieTypeParticles::Bind(Fields& fields) { fields.Required("all", all); }

void ColorBombMovieTypeParticles::OnCreate() { animator = all->Get<Animator>(); }

void ColorBombMovieTypeParticles::SetEndMovieType() {
    if (!animator || !IsLive()) return;
    animator->Play(kEndState);
    // A second request drops the return that is still waiting, so the object goes back to the pool
    // once, after the restarted closing animation.
    StopRoutines();
    Start(ReturnWhenClosed(animator->Length(kEndState)));
}

Routine ColorBombMovieTypeParticles::ReturnWhenClosed(float seconds) {
    co_await Seconds(seconds);
    ReturnToPool(Self());
}

void NewStarOneBuffParticles::OnEnable() {
    // Starting from the present place keeps the move from the last use from counting as a step.
    lastPosition = Self().Position();
    feiji->SetScale(1);
}

void NewStarOneBuffParticles::OnLateUpdate() {
    // A turn needs a real step sideways, so that it does not flicker.
    constexpr float kLeastStep = 0.002F;
    const Vec3 now = Self().Position();
    // The step is measured per frame: from x = 1 to 0.99 the plane turns left, while a step of
    // 0.001 keeps its facing.
    if (std::abs(now.x - lastPosition.x) > kLeastStep) feiji->SetScale(Vec2(now.x < lastPosition.x ? -1 : 1, 1));
    lastPosition = now;
}

void AddBubbleParticles::OnEnable() {
    // A view twice as high as the design draws everything at half size, and a scale of 2 makes up
    // for it.
    Self().SetScale(Camera::Main()->HalfHeight() / GameplayConstants::designOrthographicSize);
}

void RegisterStarEffects(ComponentRegistry& registry) {
    registry.Add<AddBubbleParticles, ColorBombMovieTypeParticles, NewStarOneBuffParticles, OneStarParticles,
                 ThreeStarParticles>();
}

}  // namespace orbwright
