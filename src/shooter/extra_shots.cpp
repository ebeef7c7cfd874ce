// The launcher's count of shots, and the ways to get more.
#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/sound/sound_player.h"
#include "level/diffculty.h"
#include "levelscreen/game_screen.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "services/ads/ads_system.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

constexpr int kFewShots = 5;
// Pauses before each halo, which puts them at about 0.97, 1.10 and 1.23 seconds. The count then
// starts to rise kCountDelay later, at about 1.73 seconds.
constexpr std::array kHaloDelays{0.967F, 0.133F, 0.133F};
constexpr float kCountDelay = 0.5F;
constexpr float kCountStep = 0.1F;
constexpr float kOfferHeight = 700;
constexpr float kCookingOfferHeight = 400;

}  // namespace

void PlayerBubbles::ShowCount() { SetStepNumberText(NumBubblesLeft); }

void PlayerBubbles::SetStepNumberText(int number) {
    const int count = number > 0 ? number : NumBubblesLeft;
    numBubblesText->Set(count);
    SetColorText(count);
}

void PlayerBubbles::SetColorText(int count) {
    if (isComplete) return;
    const std::string_view state = count > kFewShots ? "Calm" : "DX_BubblesAmountText";
    // Playing a state again would restart its animation at each update, so it is played only on a
    // change.
    if (breathingAnimator->CurrentState() != state) breathingAnimator->Play(state);
    ShowAddBubblesBtn(count);
}

void PlayerBubbles::ShowAddBubblesBtn(int count) {
    // Once the button has been shown the flag stays set, so later updates of the count do not
    // bring back a button that was hidden after use. Initialize clears it.
    if (isShowAddBubbles) return;
    isShowAddBubbles = count <= kFewShots;
    addBubblesBtn->SetActive(isShowAddBubbles);
    addBubblesBtn->SetAnchoredPosition({addBubblesBtn->AnchoredPosition().x, gameLogic->GetLevelInfo().IsCookingBubble
                                                                                 ? kCookingOfferHeight
                                                                                 : kOfferHeight});
}

// Takes a bubble off the launcher and destroys it. The slot and currentBubble are emptied first,
// so neither refers to a destroyed bubble.
void PlayerBubbles::Discard(Ref<Bubble>& slot) {
    const Ref<Bubble> bubble = std::exchange(slot, {});
    if (!bubble) return;
    if (bubble == currentBubble) currentBubble = {};
    // Compared before the bubble is destroyed, so that the destruction cannot affect the answer.
    const bool wasBarBooster = bubble == barBooster.Get();
    gameLogic->DestroyBubble(*bubble, GameLogic::E_DesType::end, {});
    if (wasBarBooster) {
        barBooster = {};
        OnPropUsed();
    }
}

// Only the sign of n matters: 3 adds one shot, just as 1 does. Taking a shot when none is left
// changes no count.
void PlayerBubbles::SetBubblesNum(int n) {
    if (n > 0) {
        ++NumBubblesLeft;
    } else if (NumBubblesLeft > 0) {
        --NumBubblesLeft;
        ++shootBubblesNum;
        // One shot left needs only the primary bubble, so going from 2 to 1 drops the secondary.
        // Going from 1 to 0 drops the primary.
        if (NumBubblesLeft <= 1) Discard(NumBubblesLeft == 0 ? primaryBubble : secondaryBubble);
    }
    CreateMissingBubbles();
    ShowCount();
}

void PlayerBubbles::OnGameContinued(E_AddStepType type) {
    mascot->Loop("idle");
    if (energyOrbFillLevel >= 1) SetEnergyOrbState(true);
    AddBubbleNum(type, Config().game.NumExtraBubbles);
    DiffcultyHelper::AddAddBubbleCount(gameLogic->GetTargetLevel());
}

void PlayerBubbles::AddBubbleNum(E_AddStepType /*type*/, int amount, Callback<> done) {
    // Locked here and released at the end of CountUp, so the player cannot shoot while the count
    // climbs.
    gameScreen->LockInput();
    Start(CountUp(amount, std::move(done)));
}

Routine PlayerBubbles::CountUp(int amount, Callback<> done) {
    const Vec3 label = PointOf(numBubblesText->Self());
    PlayFx(FxPool::Instance()->AddBubblesEffectPool, label);
    for (const float delay : kHaloDelays) {
        co_await Seconds(delay);
        PlayFx(FxPool::Instance()->HaloEffectPool, label)
            ->SetScale(Camera::Main()->HalfHeight() / GameplayConstants::designOrthographicSize);
    }
    co_await Seconds(kCountDelay);
    for (int added = 0; added < amount; ++added) {
        ++NumBubblesLeft;
        ShowCount();
        co_await Seconds(kCountStep);
    }
    // The callback runs a frame before the refill and the unlock, so the refill works with
    // whatever state it leaves.
    done();
    co_await EndOfFrame();
    CreateMissingBubbles();
    gameScreen->UnlockInput();
}

// Unlike CountUp this leaves input open, so play can go on while the number rises.
Routine PlayerBubbles::AddBubbleNumText(int amount) {
    constexpr float kPulse = 1.1F;
    SoundPlayer::PlaySoundFx("43");
    for (int added = 0; added < amount; ++added) {
        numBubblesText->Set(++NumBubblesLeft);
        // Filling slots also seats the bubbles, which would make them jump in the middle of a
        // swap.
        if (!swappingBubbles && !m_begionFlyBooster) CreateMissingBubbles();
        // Two loops of half a step, up and back, take 0.1 seconds, so each pulse ends as the next
        // shot is added.
        TweenScale(*this, numBubblesText->Self().Parent(), kPulse, kCountStep / 2).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(kCountStep);
    }
}

void PlayerBubbles::ShowAddBubblesMovie() {
    if (!gameScreen->CanPlayerShoot() || gameLogic->GameWon) return;
    AdsSystem::Instance()->PlayRewordedAds({*this, [this](bool failed) {
                                                // A failed ad gives no shots and leaves the button
                                                // up.
                                                if (failed) return;
                                                addBubblesBtn->SetActive(false);
                                                ++Battle().MakeStep;
                                                OnGameContinued(E_AddStepType::LookMovie);
                                            }});
}

}  // namespace orbwright
