/*
 * Shows the coins of a bought pig on the hub: the label plays first, and 4.2 seconds after the
 * start the counter's own coin flight begins, whose end hides the object again.
 */
#include "features/gold_pig/open_gold_pig.h"

#include "engine/scene/component_registry.h"
#include "features/gold_pig/gold_pig_popups.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr Vec2 kCoinGainAt{-170, 270};
constexpr float kFlyDelay = 4.2F;

}  // namespace

void OpenGoldPig::Bind(Fields& fields) {
    fields.Optional("buyCoinsWidget", buyCoinsWidget);
    fields.Required("coinAdd", coinAdd);
    fields.Required("coinAddNum", coinAddNum);
    label.Bind(fields);
}

void OpenGoldPig::HoldBack(int coins) const {
    if (buyCoinsWidget) buyCoinsWidget->HoldBack(coins);
}

void OpenGoldPig::PlayGoldPigAnim(int addCoinNum) {
    m_tweener.Kill();
    // Shown afresh, which ends the wait of an earlier fly.
    Self().SetActive(false);
    Self().SetActive(true);
    m_tweener = label.Play(*this, coinAdd, coinAddNum, kCoinGainAt, addCoinNum);
    After(kFlyDelay, [this, addCoinNum] {
        // Without a counter there is no flight to wait for, so the object hides at once.
        if (!buyCoinsWidget) return OnFlyComplete();
        // Set before the flight starts, so that the counter already has it when the coins arrive.
        buyCoinsWidget->FlyEndAction = {*this, [this] { OnFlyComplete(); }};
        buyCoinsWidget->AddCoinEffectCall(addCoinNum);
    });
}

void RegisterGoldPigComponents(ComponentRegistry& registry) {
    registry.Add<GetCoinPigStarPopUp, GoldPigOpenPopUp, OpenGoldPig>();
}

}  // namespace orbwright
