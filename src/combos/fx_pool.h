// The level scene's effects. Each goes back to its pool by itself, or is returned by whoever took it.
#pragma once

#include "engine/engine.h"
#include "framework/pools/object_pool.h"
#include "framework/singletons.h"
#include "level/bubble_types.h"

namespace orbwright {

using PoolList = std::vector<Ref<ObjectPool>>;

// Without a pool there is no effect.
Ref<Object> PlayFx(const Ref<ObjectPool>& pool, Vec3 at);

// Pools by colour or by kind. A list need only reach the kinds that have an effect; the others give no pool.
class FxLists : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<ObjectPool> GetColorBubbleParticlePool(ColorBubbleType color) const;
    Ref<ObjectPool> GetPaintColorParticlePool(ColorBubbleType color) const;
    Ref<ObjectPool> GetGemBubbleParticlePool(ColorBubbleType color) const;
    Ref<ObjectPool> GetCandyBubbleParticlePool(ColorBubbleType color) const;
    Ref<ObjectPool> GetCoverParticlePool(CoverType cover) const;
    Ref<ObjectPool> GetBlockerBubbleParticlePool(BlockerBubbleType type) const;
    Ref<ObjectPool> GetBoosterBubbleParticlePool(BoosterBubbleType type) const {
        return At(BoosterBubbleParticlePools, type);
    }
    Ref<ObjectPool> GetCollectableBubbleParticlePool(CollectableBubbleType type) const {
        return At(CollectableBubbleParticlePools, type);
    }
    Ref<ObjectPool> GetPaintBubbleParticlesPools(PaintType type) const { return At(PaintBubbleParticlesPools, type); }
    Ref<ObjectPool> GetPaintBubbleHitParticlesPools(PaintType type) const {
        return At(PaintBubbleHitParticlesPools, type);
    }
    Ref<ObjectPool> GetColorBombHitParticlesPools(PaintType type) const {
        return At(ColorBombBubbleHitParticlesPools, type);
    }
    Ref<ObjectPool> GetPacManParticlesPool(PacManType type) const { return At(PacManBubbleParticlesPools, type); }
    Ref<ObjectPool> GetBoxBubbleParticlesPool(BoxBubbleType type) const { return At(BoxBubbleParticlesPools, type); }
    // Once the level is won, bubbles burst into fireworks.
    Ref<ObjectPool> GetWinColorPool() const { return GameWinEffect.empty() ? nullptr : Random().Pick(GameWinEffect); }
    // An effect, not its pool.
    Ref<Object> GetPropPool(PurchasableBoosterBubbleType type) const {
        return PlayFx(At(PropFlyEffect, type), Self().Position());
    }

private:
    template <class Kind>
    static Ref<ObjectPool> At(const PoolList& pools, Kind kind) {
        const auto index = static_cast<std::size_t>(kind);
        return index < pools.size() ? pools[index] : nullptr;
    }

    PoolList ColorBubbleParticlePools;
    PoolList PaintColorParticlePools;
    PoolList GemBubbleParticlePools;
    PoolList CandyBubbleParticlePools;
    PoolList CoverParticlePools;
    PoolList BlockerBubbleParticlePools;
    PoolList BoosterBubbleParticlePools;
    PoolList CollectableBubbleParticlePools;
    PoolList PaintBubbleParticlesPools;
    PoolList PaintBubbleHitParticlesPools;
    PoolList ColorBombBubbleHitParticlesPools;
    PoolList PacManBubbleParticlesPools;
    PoolList BoxBubbleParticlesPools;
    PoolList GameWinEffect;
    PoolList PropFlyEffect;
};

// On the board.
class FxPool : public FxLists {
public:
    void Bind(Fields& fields) override;
    static Ref<FxPool> Instance() { return InstanceSlot<FxPool>(); }

    Ref<ObjectPool> TransparentBubbleParticlesPool;
    Ref<ObjectPool> PacManHitParticlesPool;
    Ref<ObjectPool> SnakeBubbleHitParticlesPool;
    Ref<ObjectPool> Star_Appear_ParticlesPool;
    Ref<ObjectPool> Star_Fly_ParticlesPool;
    Ref<ObjectPool> Star_Fall_ParticlesPool;
    Ref<ObjectPool> AddBubblesEffectPool;
    Ref<ObjectPool> HaloEffectPool;
    // The energy bubble's blast, and the owned boosters'.
    Ref<ObjectPool> EnergyBubblePool;
    Ref<ObjectPool> BoxBubbleTrailParticlesPool;
    Ref<ObjectPool> Flower_Fly_ParticlesPool;
    Ref<ObjectPool> AircraftFlyParticlesPool;
    Ref<ObjectPool> HorseBubbleBombParticlesPool;
    Ref<ObjectPool> HorseBubbleEffectParticlesPool;
    Ref<ObjectPool> CardioidBubbleDoubleBoomParticlesPool;
    Ref<ObjectPool> CardioidBubbleFlyParticlesPool;
    Ref<ObjectPool> SnakeBubbleStartParticlesPool;
    Ref<ObjectPool> ColorBombTrailParticlesPool;
    Ref<ObjectPool> OneStarBuffParticlesPool;
    Ref<ObjectPool> CarryBubbleReplace;
    // The hammer's flight to the boss.
    Ref<ObjectPool> BeatBossPool;

protected:
    void OnEnable() override { InstanceSlot<FxPool>() = this; }
    void OnDisable() override;
};

// Above the interface.
class UIFxPool : public FxLists {
public:
    void Bind(Fields& fields) override;
    static Ref<UIFxPool> Instance() { return InstanceSlot<UIFxPool>(); }

    Ref<ObjectPool> BuyItemEffect;
    Ref<ObjectPool> BuyItemFlyEffect;
    Ref<ObjectPool> CarryBubbleReplace;

protected:
    void OnEnable() override { InstanceSlot<UIFxPool>() = this; }
    void OnDisable() override;
};

// The glow under the bubble that is about to be shot.
class PrimaryBubbleFxPool : public Singleton_Scene<PrimaryBubbleFxPool> {
public:
    void Bind(Fields& fields) override;
    Ref<ObjectPool> GetPrimaryBubbleEffectPool(ColorBubbleType color) const;

private:
    PoolList PrimaryBubbleEffect_Pool;
};

}  // namespace orbwright
