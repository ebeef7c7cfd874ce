#include "combos/fx_pool.h"

#include <bit>

namespace orbwright {
namespace {

// Lists by colour go by the place of the flag; a bubble of two colours counts as the higher.
Ref<ObjectPool> PoolOfColor(const PoolList& pools, ColorBubbleType color) {
    const int index = static_cast<int>(std::bit_width(static_cast<unsigned>(color))) - 1;
    return index >= 0 && index < std::ssize(pools) ? pools[index] : nullptr;
}

}  // namespace

Ref<Object> PlayFx(const Ref<ObjectPool>& pool, Vec3 at) { return pool ? pool->GetAt(at) : nullptr; }

void FxPool::Bind(Fields& fields) {
    fields.Required("ColorBubbleParticlePools", ColorBubbleParticlePools);
    fields.Required("CoverParticlePools", CoverParticlePools);
    fields.Required("GameWinEffect", GameWinEffect);
    fields.Required("TransparentBubbleParticlesPool", TransparentBubbleParticlesPool);
    fields.Required("Star_Appear_ParticlesPool", Star_Appear_ParticlesPool);
    fields.Required("Star_Fly_ParticlesPool", Star_Fly_ParticlesPool);
    fields.Required("Star_Fall_ParticlesPool", Star_Fall_ParticlesPool);
    fields.Required("addBubblesEffectPool", AddBubblesEffectPool);
    fields.Required("haloEffectPool", HaloEffectPool);
}

void FxPool::OnDisable() {
    if (Instance() == this) InstanceSlot<FxPool>() = {};
}

Ref<ObjectPool> FxPool::GetColorBubbleParticlePool(ColorBubbleType color) const {
    return PoolOfColor(ColorBubbleParticlePools, color);
}

Ref<ObjectPool> FxPool::GetCoverParticlePool(CoverType cover) const {
    const auto index = static_cast<std::size_t>(cover);
    if (index < CoverParticlePools.size()) return CoverParticlePools[index];
    LogError("out of range");
    return {};
}

void PrimaryBubbleFxPool::Bind(Fields& fields) {
    fields.Required("PrimaryBubbleEffect_Pool", PrimaryBubbleEffect_Pool);
}

Ref<ObjectPool> PrimaryBubbleFxPool::GetPrimaryBubbleEffectPool(ColorBubbleType color) const {
    return PoolOfColor(PrimaryBubbleEffect_Pool, color);
}

}  // namespace orbwright
