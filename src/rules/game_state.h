// The score of an attempt, and the counters that its goals read.
#pragma once

#include <map>
#include "framework/events.h"
#include "level/level_info.h"

namespace orbwright {

class GameState : public Scope {
public:
    GameState();

    void Reset();
    // From 0 to 3.
    int CalculateStar(const LevelInfo& levelInfo) const;

    void HandleEvent(const BubblesCollectedEvent& event) { ExplodedBubbles[event.Type] += event.Amount; }
    void HandleEvent(const CollectablesCollectedEvent& event) { CollectedCollectables[event.Type] += event.Amount; }
    void HandleEvent(const LeavesCollectedEvent& event) { CollectedLeaves += event.Amount; }
    void HandleEvent(const HitBossEvent& event) { HitBossValue += event.hitValue; }
    void HandleEvent(const CollectablesGemEvent& event);
    void HandleEvent(const CollectablesCandyEvent& event);
    void HandleEvent(const CollectCookingEvent& event);

    int Score = 0;
    std::map<ColorBubbleType, int> ExplodedBubbles;
    std::map<CollectableBubbleType, int> CollectedCollectables;
    std::map<CookingBubbleType, int> CollectedCookings;
    int CollectedGems = 0;
    int CollectedLeaves = 0;
    int CollectCandy = 0;
    int HitBossValue = 0;
    // A gem or a candy has been counted.
    Signal<> OnChangeGoals;
};

// The colours that a paint level's picture still needs.
class PaintWinCondition : public Scope {
public:
    explicit PaintWinCondition(const LevelInfo& levelInfo);

    // Fills the smallest quota of the colour first.
    void HandleEvent(const PaintEvent& event);
    bool Complete() const { return list.empty(); }
    // The quotas that are still open.
    int Remaining() const { return static_cast<int>(list.size()); }

    const int m_targetCount;

private:
    std::vector<PaintColorChunk> list;
};

}  // namespace orbwright
