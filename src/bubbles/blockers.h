// The bubbles without colour that never match: stones, iron, voids, flowers, black holes, booster gifts, ghosts and
// place holders. What they do to the play around them is up to the rules.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class Level;

class BlockerBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return BlockerTileInfo{Type}; }
    // Iron and place holders never break.
    bool CanBeDestroyed() const override;
    void ShowExplosionFx(FxPool& fxPool) override;

    // Set on the template, never by code.
    BlockerBubbleType Type = BlockerBubbleType::Stone;
    // A flower's petals may fly off.
    bool isFlowerFly = true;
};

// The petals of a flower: one opens for each neighbour that is destroyed.
class FlowerBubbleAction : public Component {
public:
    void Bind(Fields& fields) override;
    void InitFlower();
    // Opens, after a second, the petal that faces the destroyed neighbour.
    void ResolveOpenIndex(const Bubble& bubbleItem, const Level& level);
    void GetFlowerMovieIndex(int index);
    bool ResolveOpenFlower() const;

protected:
    void OnEnable() override { InitFlower(); }

private:
    Ref<Object> CloseBox;
    Ref<Object> BloomBox;
    Ref<Object> BloomParticles;
    std::vector<Ref<Object>> CloseChildList;
    std::vector<Ref<Object>> BloomChildList;
    Ref<BlockerBubble> FlowerBubble;
};

// Swallows a colour shot that lands beside it without a match.
class BlackHoleBubble : public BlockerBubble {
public:
    void Bind(Fields& fields) override;
    void ShowExplosionFx(FxPool& /*fxPool*/) override {}
    // Shows the swallowed bubble spinning into the hole from the side that it came from.
    void ReplaceBubble(ColorBubbleType bubbleType, BlackHoleDirection direction);
    void SetPosition(BlackHoleDirection direction);

private:
    void OnUpdate() override;

    Ref<Object> spriteBox;
    Ref<SpriteRenderer> swallowed;
};

// Present and absent by turns, one turn for each landed shot. While absent its cell is empty.
class GhostBubble : public BlockerBubble {
public:
    void Bind(Fields& fields) override;
    void SetGhostBubbleType(bool bubbleType);
    // Flinches once, then stands again.
    void Hurt();

    bool GhostType = true;

private:
    Ref<Object> movie;
};

// Touched by a shot, it gives the player one booster of its kind.
class PropsBubble : public BlockerBubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return BlockerTileInfo{BlockerBubbleType::AddProp, _addPropType}; }
    bool CanBeDestroyed() const override { return true; }
    void ShowExplosionFx(FxPool& /*fxPool*/) override {}
    std::string GetBubbleIconName() const;

    PurchasableBoosterBubbleType _addPropType = PurchasableBoosterBubbleType::SuperAim;
};

// The ghosts of the level that is being played.
class GhostBubbleManager {
public:
    static GhostBubbleManager& GetInstanse();

    // The level screen starts each level with an empty list.
    void Reset();
    void Add(GhostBubble& ghost);
    // Present ghosts stand in their cells; absent ones leave them empty.
    void SetGhostType(bool bubbleType);
    // A shot that landed in an absent ghost's cell takes it.
    void SetColorBubblePosition(Bubble& shootBubble);
    void RemoveBubbleList(const Bubble& bubbleModel);

    std::vector<Ref<GhostBubble>> GhostBubbleList;
    bool bubbleTypeBoo = true;
};

void RegisterBlockers(ComponentRegistry& registry);

}  // namespace orbwright
