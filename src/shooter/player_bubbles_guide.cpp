// The hand that shows the player what to do next on tutorial levels: where to shoot, the swap, the energy orb, the
// rocket and the boosters. Each kind of hand shows at most once in a level.
#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/tutorial_popups.h"
#include "rules/game_logic.h"
#include "rules/guide_manager.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

// The values of the board's hand; above them, a level's own lesson.
constexpr int kBoardHand = 1;
constexpr int kSwapLevel = static_cast<int>(GuideTypeLevel::Reload);
constexpr int kFirstBoosterLesson = GameplayConstants::firstItemUnlockLevel;
constexpr int kLastBoosterLesson = 36;
// From the end of an item's lesson to the board's hand.
constexpr float kNextHandDelay = 0.5F;

bool IsItemLesson(int level) {
    return level == GameplayConstants::EnergyUnlockLevel || level == GameplayConstants::HitUnlockLevel ||
           (level >= kFirstBoosterLesson && level <= kLastBoosterLesson);
}

}  // namespace

void PlayerBubbles::ShowGuideHandePop(int level) {
    if (guideZhuomianBoo || (IsItemLesson(level) && guideDaojvBoo)) return;
    ShowGuide(level);
}

void PlayerBubbles::ShowGuide(int level) {
    guideHandePop->SetActive(true);
    gameScreen->setOrder(level);
    if (const Ref<GuideHandPop> hands = guideHandePop->Get<GuideHandPop>()) {
        // On the booster levels the board's hand points where that level's booster is best used.
        const int number = gameLogic->GetTargetLevel();
        if (level <= kBoardHand && number > kFirstBoosterLesson) {
            hands->BombGuide(GuideManager::GetGuidePosition(number));
            guideZhuomianBoo = true;
            return;
        }
        hands->SetGuideLv(level);
    }
    (level > kBoardHand ? guideDaojvBoo : guideZhuomianBoo) = true;
}

void PlayerBubbles::CloseGuideHand(int level) {
    if (!guideHandePop->IsActiveSelf()) return;
    if (const Ref<GuideHandPop> hands = guideHandePop->Get<GuideHandPop>()) hands->ClearItem();
    gameScreen->recoveryButton(level);
    guideHandePop->SetActive(false);
    if (level > kBoardHand) After(kNextHandDelay, [this] { ShowGuideHandePop(kBoardHand); });
}

void PlayerBubbles::ShowNewBubbleGuide(Vec3 position) {
    guideHandePop->SetActive(true);
    if (const Ref<GuideHandPop> hands = guideHandePop->Get<GuideHandPop>()) hands->ShowGuide(position);
}

void PlayerBubbles::OnSwapLearnt() {
    if (gameLogic->GetTargetLevel() != kSwapLevel) return;
    guideZhuomianBoo = true;
    CloseGuideHand(kSwapLevel);
}

}  // namespace orbwright
