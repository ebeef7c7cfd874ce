// The stars, the star buff and the colour bomb: effects that fly to their targets before anything bursts.
#include <ranges>

#include "bubbles/area_boosters.h"
#include "bubbles/color_bubble.h"
#include "combos/fx_pool.h"
#include "combos/star_effects.h"
#include "framework/particle_helper.h"
#include "framework/sound/sound_player.h"
#include "rules/buff_bubble_manager.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "rules/input_hold.h"

namespace orbwright {
namespace {

// The star gathers itself, then flies.
constexpr float kOneStarWait = 0.6F;
constexpr float kOneStarFlight = 0.3F;
constexpr float kThreeStarWait = 1.25F;
// Covers the plane's wait, flight and linger, 0.6 + 0.35 + 0.5 = 1.45 seconds. This lock goes by
// time and does not follow the routine, so lengthening any of the three means lengthening it too.
constexpr float kBuffLockSeconds = 1.5F;
constexpr float kBuffWait = 0.6F;
constexpr float kBuffFlight = 0.35F;
// The plane is hidden while its star bursts, then comes back before the effect is put away.
constexpr float kBuffLinger = 0.5F;
constexpr float kColorBombWait = 0.5F;
constexpr float kTrailStep = 0.03F;
constexpr float kTrailFlight = 0.2F;

Ref<ObjectPool> BoosterEffect(BoosterBubbleType type) { return FxPool::Instance()->GetBoosterBubbleParticlePool(type); }

}  // namespace

// Only the row number goes into the routine, so the star bubble itself may be gone by the time the
// targets are picked.
void GameLogic::ResolveStarBubbles(Bubble& starBubble) {
    const Ref<Object> effect = PlayFx(BoosterEffect(BoosterBubbleType::OneStar), starBubble.Self().Position());
    Start(FlyOneStar(effect, starBubble.Row));
}

// The targets are picked after the wait, from the board as it is then. They are held through the
// flight and checked again before the burst, because the board can change at both waits.
Routine GameLogic::FlyOneStar(UseRef<Object> effect, int starRow) {
    InputHold hold(*this);
    co_await Seconds(kOneStarWait);
    const BubbleList targets = StarBubble::ResolveFrom(GetLevel(), BoosterBubbleType::OneStar, starRow);
    if (targets.empty()) {
        ReturnToPool(effect.Get());
        co_return;
    }
    const HeldBubbles held = Hold(targets);
    // The star flies to the first target only, but all the targets burst when it arrives. If the
    // effect has gone meanwhile, the burst still comes at the same moment.
    if (effect) TweenMove(*this, effect.Get(), targets.front()->Self().Position(), kOneStarFlight);
    co_await Seconds(kOneStarFlight);
    // Input comes back before the burst here, while the three stars and the colour bomb release it
    // after theirs.
    hold.Release();
    ReturnToPool(effect.Get());
    // A target that left the board during the flight is dropped: of five held with two gone, three
    // burst. With none left there is no call at all.
    if (const BubbleList left = StillOnBoard(GetLevel(), held); !left.empty()) DestroyTiles(left, {});
}

// The three-star bubble goes by the TwoStar type, both for its effect here and for its targets in
// the routine.
void GameLogic::ThreeStar(Bubble& bubble) {
    const Ref<Object> effect = PlayFx(BoosterEffect(BoosterBubbleType::TwoStar), bubble.Self().Position());
    Start(FlyThreeStars(effect, bubble.Row));
}

Routine GameLogic::FlyThreeStars(UseRef<Object> effect, int starRow) {
    InputHold hold(*this);
    // The landing is reported by this component, so without it nothing could trigger the burst.
    // The routine ends at once, and the hold goes with its scope.
    if (!effect || !effect->Get<ThreeStarParticles>()) {
        ReturnToPool(effect.Get());
        co_return;
    }
    co_await Seconds(kThreeStarWait);
    if (!effect) co_return;
    const BubbleList targets = StarBubble::ResolveFrom(GetLevel(), BoosterBubbleType::TwoStar, starRow);
    // The stars keep the lock: an effect put away before they land drops the landing, and the lock with it.
    auto landing = std::make_shared<InputHold>(std::move(hold));
    // From here the particles drive the rest: the routine ends, and the callback carries all that
    // the landing needs. The targets are held as the callback is built, before the stars set off.
    effect->Get<ThreeStarParticles>()->SetBubbleList(
        targets, {*this, [this, effect, landing, held = Hold(targets)] {
                      if (const BubbleList left = StillOnBoard(GetLevel(), held); !left.empty())
                          DestroyTiles(left, {.transformVoids = true});
                      // The callback may be kept after it has run, so the lock is given back by
                      // hand and does not wait for the last copy to go.
                      landing->Release();
                      ReturnToPool(effect.Get());
                  }});
}

void GameLogic::ResolveNewStarBubbles(Bubble& starBubble) {
    LockInput(kBuffLockSeconds);
    const Ref<Object> effect = PlayFx(FxPool::Instance()->OneStarBuffParticlesPool, starBubble.Self().Position());
    SoundPlayer::PlaySoundFx("52");
    const Ref<NewStarOneBuffParticles> plane = effect ? effect->Get<NewStarOneBuffParticles>() : nullptr;
    if (!plane) {
        ReturnToPool(effect);
        return;
    }
    // An earlier use can end with the plane still hidden, if its effect went during the linger, so
    // each start shows it again.
    plane->SetFeijiActive(true);
    Start(FlyStarPlane(effect, starBubble.At()));
}

// Takes the cell by value, since the star may not outlive the wait. There is no InputHold here:
// the timed lock set by the caller covers the whole run.
Routine GameLogic::FlyStarPlane(UseRef<Object> effect, Cell from) {
    co_await Seconds(kBuffWait);
    const BubbleList targets =
        BuffBubbleManager::GetInstanse().Resolve(*this, nullptr, BoosterBubbleType::OneStar, from.row, from.column);
    if (targets.empty() || !effect) {
        ReturnToPool(effect.Get());
        co_return;
    }
    const HeldBubbles held = Hold(targets);
    TweenMove(*this, effect.Get(), targets.front()->Self().Position(), kBuffFlight);
    co_await Seconds(kBuffFlight);
    // Losing the effect in flight cancels the burst, whereas FlyOneStar goes on without its
    // effect.
    if (!effect) co_return;
    effect->Get<NewStarOneBuffParticles>()->SetFeijiActive(false);
    if (const BubbleList left = StillOnBoard(GetLevel(), held); !left.empty()) DestroyTiles(left, {});
    co_await Seconds(kBuffLinger);
    if (!effect) co_return;
    effect->Get<NewStarOneBuffParticles>()->SetFeijiActive(true);
    ReturnToPool(effect.Get());
}

void GameLogic::playColorBombBubble(BoosterBubble& colorBomb, Bubble& shotBubble) {
    // The shot has burst already and may be dealt again at any time: its colour is taken now.
    const ColorBubble* shot = shotBubble.AsColor();
    // A shot that is not a colour bubble gives no colour. The sweep then still plays, but finds no
    // targets.
    const std::optional<ColorBubbleType> color = shot != nullptr ? std::optional(shot->Type) : std::nullopt;
    const Vec3 at = colorBomb.Self().Position();
    Start(SweepColor(PlayFx(BoosterEffect(BoosterBubbleType::ColorBomb), at), at, color));
}

Routine GameLogic::SweepColor(UseRef<Object> effect, Vec3 at, std::optional<ColorBubbleType> color) {
    // Until the swept bubbles are handed over, so that the sweep never reaches the player's next shot.
    InputHold hold(*this);
    co_await Seconds(kColorBombWait);
    const HeldBubbles held =
        Hold(color ? ColorBombBubble::TargetsOfColor(GetLevel(), *color, Info().top) : BubbleList());
    // The bomb itself closes the list and so takes the first turn, without a trail: it has left the board already.
    const std::size_t turns = held.size() + 1;
    // The first interval is the bomb's own turn. With three targets the trails leave at 0.06, 0.09
    // and 0.12 seconds, from the back of the list to the front.
    const Tween trails = Sequence(*this).AppendInterval(kTrailStep);
    for (const UseRef<Bubble>& target : held | std::views::reverse)
        trails.AppendInterval(kTrailStep).AppendCallback([this, at, target] { SendColorBombTrail(at, target); });
    // Ends as the last trail leaves, not as it lands: three targets make four turns, 4 * 0.03 =
    // 0.12 seconds. The later trails are therefore still flying when the bubbles burst. With no
    // targets this is a single step.
    co_await Seconds(kTrailStep * static_cast<float>(turns));
    if (effect) {
        if (const Ref<ColorBombMovieTypeParticles> closing = effect->Get<ColorBombMovieTypeParticles>())
            closing->SetEndMovieType();
    }
    isTimeLen = true;
    if (const BubbleList left = StillOnBoard(GetLevel(), held); !left.empty())
        DestroyTiles(left, {.transformVoids = true});
    hold.Release();
}

// Runs on the sequence's clock, so the target may have gone since the sweep began. It is checked
// before an effect is taken from the pool.
void GameLogic::SendColorBombTrail(Vec3 from, const UseRef<Bubble>& target) {
    if (!target || !target->IsLive() || target->AsColor() == nullptr) return;
    const Ref<Object> trail = PlayFx(FxPool::Instance()->ColorBombTrailParticlesPool, from);
    if (!trail) return;
    ParticleHelper::StopAll(*trail);
    TweenMove(*this, trail, target->Self().Position(), kTrailFlight)
        .SetEase(Ease::Linear)
        .OnComplete([this, trail = UseRef<Object>(trail)] {
            isTimeLen = true;
            ReturnToPool(trail.Get());
        });
}

// Only plays the closing part of the effect, after the same wait as a real sweep. No bubble is
// touched and input is not held.
void GameLogic::ColorBombEffect(Object& fx) { Start(CloseColorBombEffect(UseRef<Object>(&fx))); }

Routine GameLogic::CloseColorBombEffect(UseRef<Object> effect) {
    co_await Seconds(kColorBombWait);
    if (!effect) co_return;
    if (const Ref<ColorBombMovieTypeParticles> closing = effect->Get<ColorBombMovieTypeParticles>())
        closing->SetEndMovieType();
}

}  // namespace orbwright
