// The bubbles without colour that never match: stones, iron, voids, flowers, black holes, booster gifts, ghosts and
// place holders. What they do to the play around them is up to the rules.
#pragma once

#include <optional>

#include "bubbles/bubble.h"

namespace orbwright {

class GameLogic;
class Level;

class BlockerBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return BlockerTileInfo{Type}; }
    // Iron and place holders never break.
    bool CanBeDestroyed() const override;
    // Its own burst; a flower also closes its petals and sheds one that drifts up.
    void ShowExplosionFx(FxPool& fxPool) override;

    // Set on the template, never by code.
    BlockerBubbleType Type = BlockerBubbleType::Stone;
    // A flower's petals may fly off.
    bool isFlowerFly = true;

protected:
    void OnEnable() override;

private:
    // A burst within this time of the last sends no second petal.
    static constexpr float kFlowerFlySeconds = 1.5F;
};

// The petals of a flower: one opens for each neighbour that is destroyed.
class FlowerBubbleAction : public Component {
public:
    static constexpr int kPetals = 6;

    void Bind(Fields& fields) override;
    // Every petal closed.
    void InitFlower();
    // Opens, after a second, the petal that faces the destroyed neighbour. A bubble that is no neighbour opens none.
    void ResolveOpenIndex(const Bubble& bubbleItem, const Level& level);
    // Petals count from 1, the left one, round by the lower left.
    void GetFlowerMovieIndex(int index);
    bool ResolveOpenFlower() const;
    // The petal, 1 to 6, that faces a cell; none for a cell that is no neighbour.
    static std::optional<int> PetalFacing(Cell flower, Cell neighbour, bool shifted);

    void SetBubbleIndex(int /*Column*/, int /*Row*/) {}
    void initFlower() {}

protected:
    void OnEnable() override { InitFlower(); }

private:
    static constexpr float kBloomSeconds = 1;

    Ref<Object> CloseBox;
    Ref<Object> BloomBox;
    Ref<Object> BloomParticles;
    std::vector<Ref<Object>> CloseChildList;
    std::vector<Ref<Object>> BloomChildList;
    Ref<BlockerBubble> FlowerBubble;
    // Petals on their way open, which the sparkles last for.
    int blooming = 0;
};

// Swallows a colour shot that lands beside it without a match.
class BlackHoleBubble : public BlockerBubble {
public:
    void Bind(Fields& fields) override;
    void ShowExplosionFx(FxPool& /*fxPool*/) override {}
    // Shows the swallowed bubble spinning into the hole from the side that it came from.
    void ReplaceBubble(ColorBubbleType bubbleType, BlackHoleDirection direction);
    void SetPosition(BlackHoleDirection direction);

    bool isRotation = false;
    // Degrees.
    int rotation = 0;

protected:
    void OnEnable() override;

private:
    static constexpr float kSwallowSeconds = 1.5F;
    static constexpr float kSwallowedScale = 0.1F;
    // Clockwise, each frame.
    static constexpr int kSpinStep = 5;

    void OnUpdate() override;
    // The picture of the swallowed bubble, inside the box.
    SpriteRenderer& Swallowed();

    Ref<Object> spriteBox;
    Ref<SpriteRenderer> swallowed;
};

// Present and absent by turns, one turn for each landed shot. While absent its cell is empty.
class GhostBubble : public BlockerBubble {
public:
    void Bind(Fields& fields) override;
    // Stands solid in its cell, or fades to a wisp.
    void SetGhostBubbleType(bool bubbleType);
    // Flinches once, then stands again.
    void Hurt();
    void completeEvent();

    bool GhostType = true;
    // It is flinching.
    bool touch = false;

protected:
    void OnEnable() override;

private:
    std::string_view StandClip() const { return GhostType ? "stand2" : "stand2_t"; }

    Ref<Object> movie;
    Ref<Rig> skeletonanimation;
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
    void Reset(GameLogic& logic);
    // Registers a ghost that the factory has made.
    void Add(GhostBubble& ghost);
    // Present ghosts stand in their cells; absent ones leave them empty.
    void SetGhostType(bool bubbleType);
    // A shot that landed in an absent ghost's cell takes it.
    void SetColorBubblePosition(Bubble& shootBubble);
    // Takes the ghost of that cell back and forgets it.
    void RemoveBubbleList(const Bubble& bubbleModel);
    // Moves the absent ghosts, which no scroll reaches.
    void SetGhostPosition(float ynum);

    std::vector<UseRef<GhostBubble>> GhostBubbleList;
    Ref<GameLogic> gameLogic;
    bool bubbleTypeBoo = true;

private:
    // The ghosts that are still in play, each once.
    std::vector<Ref<GhostBubble>> Live();
};

void RegisterBlockers(ComponentRegistry& registry);

}  // namespace orbwright
