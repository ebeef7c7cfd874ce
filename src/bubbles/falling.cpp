/*
 * Plays a bubble's fall as one coroutine: a drop, a short rest, then a hop on the spot or a jump
 * into the orb while the picture fades. Fall starts it, and Drop runs the callback at its end,
 * before the object goes back to its pool. Disabling the component stops the routine, so a fall
 * that is cut short does not reach the callback.
 */
#include "bubbles/falling.h"

#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/pools/object_pool.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

// As a share of the screen's height.
constexpr float kFloor = 0.22F;
constexpr float kShortestDrop = 0.4F;
constexpr float kLongestDrop = 0.65F;
constexpr float kRestSeconds = 0.1F;
constexpr float kJumpHeight = 1.8F;
constexpr float kHopSeconds = 0.5F;
constexpr float kOrbJumpSeconds = 0.4F;
constexpr float kOrbEntrySeconds = 0.1F;
constexpr float kFadeDelay = 0.35F;
// From the orb to the point where the jump towards it ends.
constexpr Vec3 kApproach{-0.3F, 0.6F, 0};

Vec3 OrbPosition() {
    const float size = Camera::Main()->HalfHeight();
    const float extra = size - GameplayConstants::designOrthographicSize;
    // The height counts from y = -size. At the design size the orb is at x -1.9 and 2.5 above that
    // line; a view one unit larger puts it at x -2.25 and 2.93 above.
    return {-1.9F - extra * 0.35F, extra * 0.43F + 2.5F - size, 0};
}

}  // namespace

void Falling::OnCreate() {
    spriteRenderer = Self().GetInChildren<SpriteRenderer>(Search::All);
    base_layout = spriteRenderer->layer;
}

void Falling::OnEnable() {
    falling = false;
    // A fade still running from the last use would lower the alpha again after the reset below.
    fade.Kill();
    spriteRenderer->color = spriteRenderer->color.WithAlpha(1);
    spriteRenderer->layer = base_layout;
}

void Falling::Fall(Exit exit, Callback<> OnAddFen) {
    // A bubble that is not live does not fall, and its callback is not run either.
    if (!IsLive()) return;
    falling = true;
    Start(Drop(exit, std::move(OnAddFen)));
}

Routine Falling::Drop(Exit exit, Callback<> OnAddFen) {
    spriteRenderer->layer = SortingLayer::FallBall;
    const float seconds = Random().Range(kShortestDrop, kLongestDrop);
    TweenMoveY(*this, Self(), Camera::Main()->ViewportToWorld({0, kFloor}).y, seconds).SetEase(Ease::InCirc);
    co_await Seconds(seconds + kRestSeconds);

    EventManager::RaiseEvent(PopScoreText{"50", Self().Position(), false});
    // Both exits take 0.5 seconds from here, the orb's as 0.4 + 0.1, so the picture stays whole
    // for the first 0.35 of them.
    fade = TweenFade(*this, spriteRenderer, 0, GameplayConstants::FallingFadeOutDuration).SetDelay(kFadeDelay);
    if (exit == Exit::Hop) {
        TweenJump(*this, Self(), Self().Position(), kJumpHeight, 1, kHopSeconds);
        co_await Seconds(kHopSeconds);
    } else {
        SoundPlayer::PlaySoundFx("Fall");
        const Vec3 boomEndPosition = OrbPosition();
        const Vec3 boomPosition = boomEndPosition + kApproach;
        TweenJump(*this, Self(), boomPosition, kJumpHeight, 1, kOrbJumpSeconds);
        co_await Seconds(kOrbJumpSeconds);
        TweenMove(*this, Self(), boomEndPosition, kOrbEntrySeconds);
        co_await Seconds(kOrbEntrySeconds);
    }
    OnAddFen();
    ReturnToPool(Self());
}

}  // namespace orbwright
