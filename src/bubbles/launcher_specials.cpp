#include "bubbles/launcher_specials.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

TileInfo SpecialBubble::AsTile() const { return EmptyTile{}; }
void SpecialBubble::SetDir(Vec2 dir, float topHeight) { Bubble::SetDir(dir, topHeight); }
BubbleList SpecialBubble::Resolve(const Level& /*level*/, const Object& /*lastTouchedBubble*/,
                                  bool /*didBubbleCollideWithTop*/) {
    return {Ref<Bubble>(this)};
}

void RocketBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
TileInfo RocketBubble::AsTile() const { return EmptyTile{}; }
void RocketBubble::SetDir(Vec2 dir, float topHeight) { Bubble::SetDir(dir, topHeight); }
void RocketBubble::Shoot(Vec2 dir, float topHeight) { Bubble::Shoot(dir, topHeight); }
void RocketBubble::OnEnable() { Bubble::OnEnable(); }

void PacManBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
void PacManBubble::ShowExplosionFx(FxPool& /*fxPool*/) {}
BubbleList PacManBubble::GetOneDirectionAllBubble() const { return {}; }

void RegisterLauncherSpecials(ComponentRegistry& registry) {
    registry.Add<SpecialBubble, RocketBubble, PacManBubble>();
}

}  // namespace orbwright
