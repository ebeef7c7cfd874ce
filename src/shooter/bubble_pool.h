// One pool for each kind of bubble and cover, made when it is first asked for.
#pragma once

#include <map>
#include "engine/engine.h"
#include "framework/pools/object_pool.h"
#include "level/tile_info.h"

namespace orbwright {

class BubblePool : public Component {
public:
    // Empty for a tile that makes no bubble.
    Ref<ObjectPool> PoolOf(const TileInfo& tile) { return PoolOfTemplate(BubbleTemplate(tile)); }
    Ref<ObjectPool> GetColorBubblePool(ColorBubbleType color) { return PoolOf(BubbleTileInfo{color}); }
    Ref<ObjectPool> GetDiamondBubblePool(ColorBubbleType color) { return PoolOf(GemBubbleInfo{{color}}); }
    Ref<ObjectPool> GetCandyBubblePool(ColorBubbleType color) { return PoolOf(CandyBubbleInfo{{color}}); }
    Ref<ObjectPool> GetCoverPool(CoverType cover) { return PoolOfTemplate(CoverTemplate(cover)); }
    Ref<ObjectPool> GetPurchasableBoosterPool(PurchasableBoosterBubbleType type);
    // The shots that the full energy orb and the full rocket gauge load.
    Ref<ObjectPool> EnergyBubblePool() { return PoolOfTemplate("Bubbles/Energy"); }
    Ref<ObjectPool> RocketBubblePool() { return PoolOfTemplate("Bubbles/Rocket"); }
    // The turkey of a turkey level and its partner.
    Ref<ObjectPool> TurkeyPool() { return PoolOfTemplate("Characters/Turkey:Turkey"); }
    Ref<ObjectPool> TurkeyFriendPool() { return PoolOfTemplate("Characters/Turkey:Partner"); }

    // Takes back every bubble and cover that is out.
    void ReturnAll() const;

private:
    Ref<ObjectPool> PoolOfTemplate(const std::string& name);

    std::map<std::string, Ref<ObjectPool>> pools;
};

}  // namespace orbwright
