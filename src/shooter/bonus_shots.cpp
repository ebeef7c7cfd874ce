// After a win, the shots that are left go up as fireworks.
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "shooter/bubble_factory.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

constexpr float kShotInterval = 0.1F;
constexpr float kFlightSeconds = 0.3F;
// Longer than a flight, so the last firework has burst before the win popup opens.
constexpr float kAfterglowSeconds = 1.4F;

}  // namespace

// The flags and buttons change at once, while the first launch comes only after the routine's
// opening wait.
void PlayerBubbles::PlayEndOfGameSequence() {
    isComplete = isPlayingEndGameSequence = true;
    CloseGuideHand(1);
    isShowEffect = false;
    addBubblesBtn->SetActive(false);
    skipTip->SetActive(true);
    ClearPrimaryBubbleEffect();
    Start(PlayEndGameSequence());
}

// An empty slot is let through, so callers need not check. The bubble flies straight to a random
// point of the bonus area, and the callback holds its own reference until it is destroyed there.
void PlayerBubbles::LaunchBonus(const Ref<Bubble>& bubble) {
    if (!bubble) return;
    const Box area = bonusArea->WorldRect();
    const Vec3 target{Random().Range(area.min.x, area.max.x), Random().Range(area.min.y, area.max.y), 0};
    TweenPath(*this, bubble->Self(), {PointOf(primaryBubblePivot), target}, kFlightSeconds, PathType::Straight)
        .OnComplete([this, bubble] { gameLogic->DestroyBubble(*bubble, GameLogic::E_DesType::end, {}); });
}

Routine PlayerBubbles::PlayEndGameSequence() {
    co_await Seconds(kShotInterval);
    currentBubble = {};
    // The exchange empties the slot as the bubble leaves, so the slot no longer refers to a bubble
    // about to be destroyed.
    LaunchBonus(std::exchange(primaryBubble, {}));
    co_await Seconds(kShotInterval);
    LaunchBonus(std::exchange(secondaryBubble, {}));
    LaunchBonus(std::exchange(thirdBubble, {}));
    // A skip pays for the rest.
    while (NumBubblesLeft > 0 && !isSkip) {
        // The shot is counted off before the wait. If 5 are left and a skip comes during that
        // wait, this one still flies and the skip scores the other 4.
        numBubblesText->Set(--NumBubblesLeft);
        co_await Seconds(kShotInterval);
        const Ref<Bubble> bubble = BubbleFactory::Instance()->CreateRandomColorBubbleRWin();
        bubble->Self().SetPosition(PointOf(primaryBubblePivot));
        LaunchBonus(bubble);
    }
    BubbleFactory::Instance()->ResetAvailableShootingBubbles(gameLogic->GetLevelInfo());
    co_await Seconds(kAfterglowSeconds);
    // After a skip, even one during the afterglow, ClickToSkip does the finishing, so it is left
    // out here.
    if (!isSkip) co_await FinishBonus();
}

Routine PlayerBubbles::ClickToSkip() {
    // Only the first click gets past this.
    if (std::exchange(isSkip, true)) co_return;
    gameLogic->EndGame();
    // The count must be read here, before FinishBonus sets it to 0.
    gameLogic->skipScore(NumBubblesLeft);
    skipTip->SetActive(false);
    co_await Seconds(kShotInterval);
    co_await FinishBonus();
}

Routine PlayerBubbles::FinishBonus() {
    NumBubblesLeft = 0;
    numBubblesText->Set(0);
    skipTip->SetActive(false);
    // The popup is started on the game screen and not awaited. The playing flag therefore stays up
    // only until the end of this frame.
    gameScreen->Start(gameScreen->OpenWinPopupAsync());
    co_await EndOfFrame();
    isPlayingEndGameSequence = false;
}

}  // namespace orbwright
