#include "bubbles/purchasable_boosters.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

void PurchasableBoosterBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}

TileInfo HorizontalBombBoosterBubble::AsTile() const { return EmptyTile{}; }
BubbleList HorizontalBombBoosterBubble::Resolve(const Level& /*level*/, Bubble& shotBubble, Bubble& /*touchedBubble*/) {
    return {Ref<Bubble>(&shotBubble)};
}

TileInfo RainbowBoosterBubble::AsTile() const { return EmptyTile{}; }
BubbleList RainbowBoosterBubble::Resolve(const Level& /*level*/, Bubble& shotBubble, Bubble& /*touchedBubble*/) {
    return {Ref<Bubble>(&shotBubble)};
}

void RegisterPurchasableBoosters(ComponentRegistry& registry) {
    registry.Add<HorizontalBombBoosterBubble, RainbowBoosterBubble>();
}

}  // namespace orbwright
