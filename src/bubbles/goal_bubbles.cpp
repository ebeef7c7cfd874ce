#include "bubbles/goal_bubbles.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

void CandyBubble::ReplaceBubble(ColorBubbleType /*bubbleType*/) {}
void CandyBubble::ShowExplosionFx(FxPool& fxPool) { ColorBubble::ShowExplosionFx(fxPool); }
void CandyBubble::DestroyBubble() { ColorBubble::DestroyBubble(); }

void GemBubble::ReplaceBubble(ColorBubbleType /*bubbleType*/) {}
void GemBubble::ShowExplosionFx(FxPool& fxPool) { ColorBubble::ShowExplosionFx(fxPool); }
void GemBubble::DestroyBubble() { ColorBubble::DestroyBubble(); }

void CollectableBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
void CollectableBubble::ShowExplosionFx(FxPool& /*fxPool*/) {}

void BoxBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
void BoxBubble::ShowExplosionFx(FxPool& /*fxPool*/) {}
BubbleList BoxBubble::Resolve() const { return {}; }

void RegisterGoalBubbles(ComponentRegistry& registry) {
    registry.Add<CandyBubble, GemBubble, CollectableBubble, BoxBubble>();
}

}  // namespace orbwright
