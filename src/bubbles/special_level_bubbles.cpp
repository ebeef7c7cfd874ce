#include "bubbles/special_level_bubbles.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

void CookingBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
void CookingBubble::InitData(CookingBubbleType type_) { _type = type_; }
void CookingBubble::OnFallingToCell() {}

void PaintBubble::Bind(Fields& fields) { Bubble::Bind(fields); }
void PaintBubble::ShowExplosionFx(FxPool& /*fxPool*/) {}
ColorBubbleType PaintBubble::BubbleColor() const { return ColorBubbleType::Blue; }

void RegisterSpecialLevelBubbles(ComponentRegistry& registry) { registry.Add<CookingBubble, PaintBubble>(); }

}  // namespace orbwright
