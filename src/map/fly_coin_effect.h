// Shows coins that were bought on an earlier screen flying into this screen's counter. They are already in the balance.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class BuyCoinsWidget;

class FlyCoinEffect : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void FlyBoughtCoins() const;

    Ref<BuyCoinsWidget> buyCoinsWidget;
};

}  // namespace orbwright
