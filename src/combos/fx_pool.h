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

class FxPool : public Component {
public:
    void Bind(Fields& fields) override;
    static Ref<FxPool> Instance() { return InstanceSlot<FxPool>(); }

    Ref<ObjectPool> GetColorBubbleParticlePool(ColorBubbleType color) const;
    Ref<ObjectPool> GetCoverParticlePool(CoverType cover) const;
    // Once the level is won, bubbles burst into fireworks.
    Ref<ObjectPool> GetWinColorPool() const { return Random().Pick(GameWinEffect); }

    Ref<ObjectPool> TransparentBubbleParticlesPool;
    Ref<ObjectPool> Star_Appear_ParticlesPool;
    Ref<ObjectPool> Star_Fly_ParticlesPool;
    Ref<ObjectPool> Star_Fall_ParticlesPool;
    Ref<ObjectPool> AddBubblesEffectPool;
    Ref<ObjectPool> HaloEffectPool;

protected:
    void OnEnable() override { InstanceSlot<FxPool>() = this; }
    void OnDisable() override;

private:
    PoolList ColorBubbleParticlePools;
    PoolList CoverParticlePools;
    PoolList GameWinEffect;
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
