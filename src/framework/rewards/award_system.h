// The one rule by which rewards reach the player. Nothing is capped here.
#pragma once

#include <span>

#include "framework/lifecycle/modules.h"
#include "framework/rewards/award_cfg.h"

namespace orbwright {

class AwardSystem : public Proxy<AwardSystem> {
public:
    // An id that the configuration lacks gives nothing.
    static void GiveAward(int awardID);
    static void Give(int coins, std::span<const ItemModel> lines);
    // Coins and carry items go through the profile, which would otherwise overwrite them.
    static void Give(const ItemModel& line);
    // How many of that item the player holds.
    static int StockOf(std::string_view itemID);
};

}  // namespace orbwright
