/*
 * Adds up what an attempt collects from bus events, giving the goals running totals to read. Gems
 * and candies signal OnChangeGoals and cooking asks for a goal check, while the other counters
 * change silently. A paint level's quotas are kept apart and shrink until none is left.
 */
#include "rules/game_state.h"

#include <ranges>
#include "framework/event_manager.h"

namespace orbwright {

GameState::GameState() {
    EventManager::RegisterListener<BubblesCollectedEvent, CollectablesCollectedEvent, LeavesCollectedEvent,
                                   CollectablesGemEvent, CollectablesCandyEvent, HitBossEvent, CollectCookingEvent>(
        *this);
}

void GameState::Reset() {
    Score = CollectedGems = CollectedLeaves = CollectCandy = HitBossValue = 0;
    ExplodedBubbles.clear();
    CollectedCollectables.clear();
    CollectedCookings.clear();
}

int GameState::CalculateStar(const LevelInfo& levelInfo) const {
    if (Score >= levelInfo.Star3Score) return 3;
    if (Score >= levelInfo.Star2Score) return 2;
    return Score >= levelInfo.Star1Score ? 1 : 0;
}

void GameState::HandleEvent(const CollectablesGemEvent& event) {
    CollectedGems += event.Amount;
    OnChangeGoals.Emit();
}

void GameState::HandleEvent(const CollectablesCandyEvent& event) {
    CollectCandy += event.Amount;
    OnChangeGoals.Emit();
}

void GameState::HandleEvent(const CollectCookingEvent& event) {
    // A refresh event adds nothing, yet still asks for a goal check.
    if (!event.isRefresh) CollectedCookings[event.Type] += event.Amount;
    EventManager::RaiseEvent(CheckGoals{});
}

PaintWinCondition::PaintWinCondition(const LevelInfo& levelInfo)
    : m_targetCount(static_cast<int>(levelInfo.paintColors.size())), list(levelInfo.paintColors) {
    // Largest first, so the reverse walk in HandleEvent meets the smallest quota first; erasing
    // keeps this order.
    std::ranges::stable_sort(list, std::greater(), &PaintColorChunk::Count);
    EventManager::RegisterListener<PaintEvent>(*this);
}

void PaintWinCondition::HandleEvent(const PaintEvent& event) {
    int paint = event.count;
    for (PaintColorChunk& quota : list | std::views::reverse) {
        if (quota.ColorType != event.type) continue;
        // With quotas of 5 and 3 for one colour, 4 paint closes the 3 and leaves 4 of the 5. Paint
        // beyond the last quota is dropped.
        const int used = std::clamp(paint, 0, quota.Count);
        quota.Count -= used;
        paint -= used;
    }
    std::erase_if(list, [](const PaintColorChunk& quota) { return quota.Count == 0; });
}

}  // namespace orbwright
