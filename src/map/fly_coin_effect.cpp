/*
 * After a delay from the screen's creation, takes the number of coins bought earlier and has the
 * counter play their flight.
 */
#include "map/fly_coin_effect.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {

void FlyCoinEffect::Bind(Fields& fields) { fields.Required("buyCoinsWidget", buyCoinsWidget); }

void FlyCoinEffect::OnCreate() {
    After(GameplayConstants::coin_fly_delay_time, [this] { FlyBoughtCoins(); });
}

void FlyCoinEffect::FlyBoughtCoins() const {
    // Taking the number also zeroes it, so one purchase flies once.
    const int coins = std::exchange(SccessiveVctoryManager::GetInstanse().BuySpecialCoinNum, 0);
    if (coins != 0) buyCoinsWidget->AddCoinEffectCall(coins);
}

}  // namespace orbwright
