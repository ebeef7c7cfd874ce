// What no longer hangs from the top falls.
#include "bubbles/color_bubble.h"
#include "bubbles/falling.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"

namespace orbwright {
namespace {

constexpr float kSearchDelay = 0.06F;

}  // namespace

void GameLogic::RemoveFloatingBubbles() {
    m_needRemoveFloating = std::max(m_needRemoveFloating - 1, 0);
    if (m_needRemoveFloating == 0 && !hasLeft) SearchFloatingBubbles();
}

Routine GameLogic::DropIslands() {
    LockInput();
    co_await Seconds(kSearchDelay);
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(Info())) {
        currentExplodingBubbles = island;
        maxFaillNum = std::max(maxFaillNum, static_cast<int>(island.size()));
        for (const Ref<Bubble>& bubble : island) DestroyBubbleFalling(*bubble);
        gameScroll->PerformScroll(std::exchange(isTimeLen, false));
    }
    UpdateAvailableColors();
    co_await NextFrame();
    gameScroll->PerformScroll(false);
    UnlockInput();
}

void GameLogic::DestroyBubbleFalling(Bubble& bubble) {
    GetLevel().Remove(bubble);
    ColorBubble* colored = bubble.AsColor();
    if (colored != nullptr) colored->RemoveCover();
    bubble.IsBeingDestroyed = true;

    const auto score = [this, &bubble] { OnBubbleExploded(bubble, E_DesType::fall, 0); };
    if (const Ref<Falling> falling = bubble.Get<Falling>()) {
        const int number = GetTargetLevel();
        const bool noOrb =
            (number >= 1 && number < GameplayConstants::EnergyUnlockLevel) || GetLevelInfo().IsCloseEnergy;
        falling->Fall(noOrb ? Falling::Exit::Hop : Falling::Exit::IntoOrb, {*this, score});
        std::erase_if(fallers, [](const Ref<Falling>& faller) { return !faller->IsFalling(); });
        fallers.push_back(falling);
    } else {
        score();
        bubble.DestroyBubble();
    }
    if (colored != nullptr) EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type, 1});
}

void GameLogic::DestroyTilesWithFalling(const std::vector<BubbleList>& tiles) {
    if (!gameScroll->ScrollForTurkey(GameplayConstants::turkeyMoveSpeed)) return;
    for (const BubbleList& group : tiles) {
        for (const Ref<Bubble>& bubble : group) {
            bubble->Self().MoveToFront();
            KillTweensOf(bubble->Self());
            DestroyBubbleFalling(*bubble);
        }
    }
}

}  // namespace orbwright
