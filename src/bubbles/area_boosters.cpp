#include "bubbles/area_boosters.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

BubbleList BombBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
void BombBubble::Shoot(Vec2 dir, float topHeight) { BoosterBubble::Shoot(dir, topHeight); }
void BombBubble::SetDir(Vec2 dir, float topHeight) { BoosterBubble::SetDir(dir, topHeight); }
void BombBubble::DestroyBubble() { BoosterBubble::DestroyBubble(); }
void BombBubble::ShowBoosterFanwei(Vec3 /*direction*/) const {}

BubbleList HorizontalBombBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
void HorizontalBombBubble::SetDir(Vec2 dir, float topHeight) { BoosterBubble::SetDir(dir, topHeight); }
void HorizontalBombBubble::DestroyBubble() { BoosterBubble::DestroyBubble(); }

BubbleList HorizontalBombPropBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {}; }
void HorizontalBombPropBubble::SetDir(Vec2 dir, float topHeight) { BoosterBubble::SetDir(dir, topHeight); }
void HorizontalBombPropBubble::ShowExplosionFx(FxPool& fxPool) { BoosterBubble::ShowExplosionFx(fxPool); }
int HorizontalBombPropBubble::SetRowPos() { return hitRow; }

BubbleList ColorBombBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
void ColorBombBubble::DestroyBubble() { BoosterBubble::DestroyBubble(); }
int ColorBombBubble::CaculateStartIndex(const Level& /*level*/) { return 0; }

BubbleList LightingBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
void LightingBubble::SetDir(Vec2 dir, float topHeight) { BoosterBubble::SetDir(dir, topHeight); }
void LightingBubble::ShowExplosionFx(FxPool& fxPool) { BoosterBubble::ShowExplosionFx(fxPool); }

BubbleList StarBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {}; }
BubbleList StarBubble::GetStarBubbleList(int /*length*/) const { return {}; }

void RegisterAreaBoosters(ComponentRegistry& registry) {
    registry
        .Add<BombBubble, HorizontalBombBubble, HorizontalBombPropBubble, ColorBombBubble, LightingBubble, StarBubble>();
}

}  // namespace orbwright
