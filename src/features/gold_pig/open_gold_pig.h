// Beside the pig's button on the hub: the coins that came out of the bought pig, which then fly to the coin counter.
#pragma once

#include "engine/scene/component.h"
#include "features/gold_pig/coin_gain_label.h"

namespace orbwright {

class BuyCoinsWidget;

class OpenGoldPig : public Component {
public:
    void Bind(Fields& fields) override;

    // The coins are in the balance already; this only shows them arriving. Until then the counter keeps them back.
    void HoldBack(int coins) const;
    void PlayGoldPigAnim(int addCoinNum);
    void OnFlyComplete() const { Self().SetActive(false); }

private:
    Ref<BuyCoinsWidget> buyCoinsWidget;
    Ref<Object> coinAdd;
    Ref<Text> coinAddNum;
    CoinGainLabel label;
    Tween m_tweener;
};

void RegisterGoldPigComponents(ComponentRegistry& registry);

}  // namespace orbwright
