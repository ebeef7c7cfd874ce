/*
 * Finds the pool for an effect by colour, cover or blocker type. Bind fills the lists, and the
 * getters turn a colour or type into a place in one of them, so the order of a list has to match
 * the rule of its getter. Colours go by one of two rules: the place of the flag, or a fixed order
 * of four. PlayFx passes a missing pool on as a missing effect, so callers have to test what they
 * get.
 */
#include "combos/fx_pool.h"

#include <bit>

namespace orbwright {
namespace {

using enum ColorBubbleType;

// Lists by colour go by the place of the flag; a bubble of two colours counts as the higher.
Ref<ObjectPool> PoolOfColor(const PoolList& pools, ColorBubbleType color) {
    // Flag 4, binary 100, is three bits wide and gives place 2; 5, binary 101, gives 2 as well. A
    // colour of 0 gives -1, which the next line turns into no pool.
    const int index = static_cast<int>(std::bit_width(static_cast<unsigned>(color))) - 1;
    return index >= 0 && index < std::ssize(pools) ? pools[index] : nullptr;
}

// Past the end for any other colour.
std::ptrdiff_t GemIndex(ColorBubbleType color) {
    // The gem and candy lists have to be filled in this order, with Red at place 2. The whole
    // value is compared, so a bubble of two colours matches none and gives 4.
    constexpr std::array kGemColors{Blue, Green, Red, Yellow};
    return std::ranges::find(kGemColors, color) - kGemColors.begin();
}

}  // namespace

Ref<Object> PlayFx(const Ref<ObjectPool>& pool, Vec3 at) { return pool ? pool->GetAt(at) : nullptr; }

// FxPool and UIFxPool both call this before binding their own pools. The lists are optional here,
// while the single pools that those two add are required.
void FxLists::Bind(Fields& fields) {
    fields.Optional("ColorBubbleParticlePools", ColorBubbleParticlePools);
    fields.Optional("PaintColorParticlePools", PaintColorParticlePools);
    fields.Optional("GemBubbleParticlePools", GemBubbleParticlePools);
    fields.Optional("CandyBubbleParticlePools", CandyBubbleParticlePools);
    fields.Optional("CoverParticlePools", CoverParticlePools);
    fields.Optional("BlockerBubbleParticlePools", BlockerBubbleParticlePools);
    fields.Optional("BoosterBubbleParticlePools", BoosterBubbleParticlePools);
    fields.Optional("CollectableBubbleParticlePools", CollectableBubbleParticlePools);
    fields.Optional("PaintBubbleParticlesPools", PaintBubbleParticlesPools);
    fields.Optional("PaintBubbleHitParticlesPools", PaintBubbleHitParticlesPools);
    fields.Optional("ColorBombBubbleHitParticlesPools", ColorBombBubbleHitParticlesPools);
    fields.Optional("PacManBubbleParticlesPools", PacManBubbleParticlesPools);
    fields.Optional("BoxBubbleParticlesPools", BoxBubbleParticlesPools);
    fields.Optional("GameWinEffect", GameWinEffect);
    fields.Optional("PropFlyEffect", PropFlyEffect);
}

Ref<ObjectPool> FxLists::GetColorBubbleParticlePool(ColorBubbleType color) const {
    return PoolOfColor(ColorBubbleParticlePools, color);
}
Ref<ObjectPool> FxLists::GetPaintColorParticlePool(ColorBubbleType color) const {
    return PoolOfColor(PaintColorParticlePools, color);
}
Ref<ObjectPool> FxLists::GetGemBubbleParticlePool(ColorBubbleType color) const {
    return At(GemBubbleParticlePools, GemIndex(color));
}
Ref<ObjectPool> FxLists::GetCandyBubbleParticlePool(ColorBubbleType color) const {
    return At(CandyBubbleParticlePools, GemIndex(color));
}

Ref<ObjectPool> FxLists::GetCoverParticlePool(CoverType cover) const {
    // The error is only logged, and the lookup below still runs with the same value. For a list of
    // three, 3 is the first value to be reported.
    if (static_cast<std::size_t>(cover) >= CoverParticlePools.size()) LogError("out of range");
    return At(CoverParticlePools, cover);
}

Ref<ObjectPool> FxLists::GetBlockerBubbleParticlePool(BlockerBubbleType type) const {
    if (static_cast<std::size_t>(type) >= BlockerBubbleParticlePools.size()) LogError("out of arg {0}", EnumName(type));
    return At(BlockerBubbleParticlePools, type);
}

void FxPool::Bind(Fields& fields) {
    FxLists::Bind(fields);
    fields.Required("TransparentBubbleParticlesPool", TransparentBubbleParticlesPool);
    fields.Required("PacManHitParticlesPool", PacManHitParticlesPool);
    fields.Required("SnakeBubbleHitParticlesPool", SnakeBubbleHitParticlesPool);
    fields.Required("Star_Appear_ParticlesPool", Star_Appear_ParticlesPool);
    fields.Required("Star_Fly_ParticlesPool", Star_Fly_ParticlesPool);
    fields.Required("Star_Fall_ParticlesPool", Star_Fall_ParticlesPool);
    // The key in quotes need not match the member, here by its first letter and for BeatBossPool
    // altogether. Renaming a member must leave its key as it is.
    fields.Required("addBubblesEffectPool", AddBubblesEffectPool);
    fields.Required("haloEffectPool", HaloEffectPool);
    fields.Required("EnergyBubblePool", EnergyBubblePool);
    fields.Required("BoxBubbleTrailParticlesPool", BoxBubbleTrailParticlesPool);
    fields.Required("Flower_Fly_ParticlesPool", Flower_Fly_ParticlesPool);
    fields.Required("AircraftFlyParticlesPool", AircraftFlyParticlesPool);
    fields.Required("HorseBubbleBombParticlesPool", HorseBubbleBombParticlesPool);
    fields.Required("HorseBubbleEffectParticlesPool", HorseBubbleEffectParticlesPool);
    fields.Required("CardioidBubbleDoubleBoomParticlesPool", CardioidBubbleDoubleBoomParticlesPool);
    fields.Required("CardioidBubbleFlyParticlesPool", CardioidBubbleFlyParticlesPool);
    fields.Required("SnakeBubbleStartParticlesPool", SnakeBubbleStartParticlesPool);
    fields.Required("ColorBombTrailParticlesPool", ColorBombTrailParticlesPool);
    fields.Required("OneStarBuffParticlesPool", OneStarBuffParticlesPool);
    fields.Required("CarryBubbleReplace", CarryBubbleReplace);
    fields.Required("m_beatBossFlyEffectPool", BeatBossPool);
}

void FxPool::OnDisable() {
    // Another pool may have taken the slot before this one is disabled; the test keeps this one
    // from emptying it.
    if (Instance() == this) InstanceSlot<FxPool>() = {};
}

void UIFxPool::Bind(Fields& fields) {
    FxLists::Bind(fields);
    fields.Required("BuyItemEffect", BuyItemEffect);
    fields.Required("BuyItemFlyEffect", BuyItemFlyEffect);
    fields.Required("CarryBubbleReplace", CarryBubbleReplace);
}

void UIFxPool::OnDisable() {
    // Each type has a slot of its own, so this leaves the one of FxPool alone.
    if (Instance() == this) InstanceSlot<UIFxPool>() = {};
}

void PrimaryBubbleFxPool::Bind(Fields& fields) {
    fields.Required("PrimaryBubbleEffect_Pool", PrimaryBubbleEffect_Pool);
}

// Goes by the place of the flag and not by the gem order; a list too short for the colour gives no
// pool.
Ref<ObjectPool> PrimaryBubbleFxPool::GetPrimaryBubbleEffectPool(ColorBubbleType color) const {
    return PoolOfColor(PrimaryBubbleEffect_Pool, color);
}

}  // namespace orbwright
