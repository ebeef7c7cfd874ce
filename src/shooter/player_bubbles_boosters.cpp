// A booster from the bar on the launcher: it slides in before the two waiting bubbles, which make room in a third
// slot, and the slot is given up once the booster has been shot.
#include "framework/config/gameplay_constants.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "shooter/bubble_factory.h"
#include "shooter/player_bubbles.h"

namespace orbwright {

void PlayerBubbles::CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type) {
    using GameplayConstants::propChangeTime;
    m_begionFlyBooster = haveThirdBubble = true;
    boosterBubbleType = type;
    SoundPlayer::PlaySoundFx("22");
    gameScreen->LockInput();
    ClearPrimaryBubbleEffect();
    const Vec3 seat = primaryBubble ? primaryBubble->Self().Position() : PointOf(primaryBubblePivot);
    currentBubble = {};
    thirdBubble = std::exchange(secondaryBubble, std::exchange(primaryBubble, {}));
    for (const auto& [bubble, pivot] :
         {std::pair(thirdBubble, leftPivot2), std::pair(secondaryBubble, secondaryBubblePivot)}) {
        if (!bubble) continue;
        TweenMove(*this, bubble->Self(), PointOf(pivot), propChangeTime);
        TweenScale(*this, bubble->Self(), kWaitingScale, propChangeTime);
    }
    // A routine, so that a replay in place stops it along with the lock that it holds.
    Start(SeatBooster(type, seat));
}

Routine PlayerBubbles::SeatBooster(PurchasableBoosterBubbleType type, Vec3 seat) {
    co_await Seconds(GameplayConstants::propChangeTime);
    // A win that came meanwhile has sent the others up as fireworks; the mark is given back with the level.
    if (!gameLogic->GameWon && !isPlayingEndGameSequence) {
        barBooster = BubbleFactory::Instance()->CreatePurchasableBoosterBubble(type);
        currentBubble = primaryBubble = barBooster.Get();
        if (primaryBubble) {
            primaryBubble->Self().SetPosition(seat);
            primaryBubble->Self().SetScale(1);
        }
    }
    m_begionFlyBooster = false;
    gameScreen->UnlockInput();
}

void PlayerBubbles::OnBarBoosterFired(const Bubble& fired) {
    if (barBooster.Get() != &fired) return;
    barBooster = {};
    Battle().ReadyBoosterBubble.InUse = false;
}

bool PlayerBubbles::DealsThirdBubble() const { return haveThirdBubble && static_cast<bool>(barBooster); }

void PlayerBubbles::OnPropUsed() {
    // Another booster was shot while the bar's still waits its turn, or is still on its way in.
    if (barBooster || m_begionFlyBooster) return;
    haveThirdBubble = false;
    // A refill under way moves the third bubble up itself.
    if (refill.IsRunning()) return;
    if (const Ref<Bubble> spare = std::exchange(thirdBubble, {})) BubbleFactory::ReturnBubble(*spare);
}

}  // namespace orbwright
