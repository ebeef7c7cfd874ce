// What no longer hangs from the top falls.
#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "bubbles/falling.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/combination_bomb_manager.h"
#include "combos/fx_pool.h"
#include "features/turkey/turkey_manager.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"

namespace orbwright {
namespace {

constexpr float kSearchDelay = 0.06F;

std::optional<BlockerBubbleType> BlockerType(const Bubble& bubble) {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble);
    return blocker != nullptr ? std::optional(blocker->Type) : std::nullopt;
}

}  // namespace

void GameLogic::RemoveFloatingBubbles() {
    m_needRemoveFloating = std::max(m_needRemoveFloating - 1, 0);
    if (m_needRemoveFloating == 0) SearchFloatingBubbles();
}

Routine GameLogic::DropIslands() {
    LockInput();
    co_await Seconds(kSearchDelay);
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(Info())) {
        for (const Ref<Bubble>& bubble : island) {
            const auto blocker = BlockerType(*bubble);
            if (blocker && *blocker != BlockerBubbleType::IronBubble && *blocker != BlockerBubbleType::GhostBubble)
                bubble->ShowExplosionFx(*FxPool::Instance());
        }
        DestroyTilesInRings(island, {.transformVoids = true}, true);
    }
    // Also after a search that found nothing: the waves before it chose the colours while their bubbles still stood.
    UpdateAvailableColors();
    co_await NextFrame();
    if (std::exchange(shouldChainVoids, false)) {
        IsChainingVoids = true;
        gameScreen->LockInput();
        ++voidCounter;
        Start(ChainVoids());
    }
    gameScroll->PerformScroll(false);
    UnlockInput();
}

// Which kinds end at once instead of dropping, and why: a stone, or iron in a paint level, crumbles; the rest count as
// they go.
bool GameLogic::EndBeforeFalling(Bubble& bubble) {
    constexpr BurstStyle kFalling{.transformVoids = true};
    const bool paints = GetLevelType() == LevelType::PaintColor;
    const auto blocker = BlockerType(bubble);
    const Ref<Bubble> held(&bubble);
    const bool crumbles = blocker == BlockerBubbleType::Stone || (paints && blocker == BlockerBubbleType::IronBubble);
    // Destroying a ghost also takes it off the ghosts' list.
    const bool counts = (paints && bubble.AsColor() != nullptr) || held.Is<GemBubble>() || held.Is<CandyBubble>() ||
                        blocker == BlockerBubbleType::StickyBubble || blocker == BlockerBubbleType::GhostBubble;
    if (!crumbles && !counts) return false;
    DestroyBubble(bubble, crumbles ? E_DesType::no : E_DesType::fall, kFalling);
    if (blocker == BlockerBubbleType::StickyBubble) SoundPlayer::PlaySoundFx("11");
    return true;
}

void GameLogic::DestroyBubbleFalling(Bubble& bubble) {
    if (Ref(&bubble).Is<CookingBubble>()) {
        if (!bubble.IsBeingDestroyed) CollectCooking(bubble);
        return;
    }
    // A claimed bubble that drops is nobody's target any more.
    CombinationBombManager::GetInstanse().Release(bubble);
    // What ended there has been counted and scored once already.
    if (EndBeforeFalling(bubble)) return;
    GetLevel().Remove(bubble);
    ColorBubble* colored = bubble.AsColor();
    if (colored != nullptr) colored->RemoveCover();
    bubble.IsBeingDestroyed = true;

    // Scored when it has left the screen, as long as it is still this bubble by then.
    const auto score = [this, dropped = UseRef<Bubble>(&bubble)] {
        if (dropped) OnBubbleExploded(*dropped, E_DesType::fall, 0);
    };
    if (const Ref<Falling> falling = bubble.Get<Falling>()) {
        const int number = GetTargetLevel();
        const bool noOrb = (number >= 1 && number < GameplayConstants::EnergyUnlockLevel) ||
                           GetLevelInfo().IsCloseEnergy || isEnergyBomb;
        falling->Fall(noOrb ? Falling::Exit::Hop : Falling::Exit::IntoOrb, {*this, [this, score] {
                                                                                playerBubbles->FillEnergyOrb();
                                                                                score();
                                                                            }});
        std::erase_if(fallers, [](const Ref<Falling>& faller) { return !faller->IsFalling(); });
        fallers.push_back(falling);
    } else {
        score();
        bubble.DestroyBubble();
    }
    if (colored != nullptr) EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type, 1});
}

bool GameLogic::DestroyTilesWithFalling(std::vector<BubbleList>& tiles) {
    const std::vector<BubbleList> groups = std::exchange(tiles, {});
    if (!gameScroll->ScrollForTurkey(GameplayConstants::turkeyMoveSpeed)) return false;
    TurkeyManager::GetInstanse().isScrollForTurkey = true;
    for (const BubbleList& group : groups) {
        for (const Ref<Bubble>& bubble : group) {
            bubble->Self().MoveToFront();
            KillTweensOf(bubble->Self());
            DestroyBubbleFalling(*bubble);
        }
    }
    return true;
}

}  // namespace orbwright
