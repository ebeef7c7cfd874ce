/*
 * Works out what the row bomb and the rainbow shot destroy, starting from the bubble that they
 * touched; each hands back a list and leaves the level as it is. Neither has a tile form.
 */
#include "bubbles/purchasable_boosters.h"

#include "bubbles/color_bubble.h"
#include "engine/scene/component_registry.h"
#include "level/level_utils.h"
#include "shooter/shooter.h"

namespace orbwright {

void PurchasableBoosterBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}

TileInfo HorizontalBombBoosterBubble::AsTile() const { return EmptyTile{}; }

// The rules leave standing what cannot be destroyed.
BubbleList HorizontalBombBoosterBubble::Resolve(const Level& level, Bubble& /*shotBubble*/, Bubble& touchedBubble) {
    BubbleList row;
    // In a level of 12 rows, a touched bubble with row -1 or 12 gives an empty list, and Tiles is
    // never indexed with it.
    if (touchedBubble.Row < 0 || touchedBubble.Row >= level.RowCount()) return row;
    std::ranges::copy_if(level.Tiles[touchedBubble.Row], std::back_inserter(row),
                         [](const Ref<Bubble>& cell) { return static_cast<bool>(cell); });
    return row;
}

TileInfo RainbowBoosterBubble::AsTile() const { return EmptyTile{}; }

BubbleList RainbowBoosterBubble::Resolve(const Level& level, Bubble& /*shotBubble*/, Bubble& touchedBubble) {
    BubbleList cleared;
    if (ColorBubble* colored = touchedBubble.AsColor(); colored != nullptr && level.Holds(touchedBubble))
        cleared = LevelUtils::GetMatches(level, *colored, Shooter::Instance()->topHeight);
    // The booster joins after the matches are assigned, so a colourless or departed target still
    // leaves a list of one.
    cleared.emplace_back(this);
    return cleared;
}

void RegisterPurchasableBoosters(ComponentRegistry& registry) {
    registry.Add<HorizontalBombBoosterBubble, RainbowBoosterBubble>();
}

}  // namespace orbwright
