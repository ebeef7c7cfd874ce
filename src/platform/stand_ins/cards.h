// The desktop's ads and purchases: plain cards that say what they stand in for, and that hold the game while they show.
#pragma once

#include "engine/core/device/purchases.h"
#include "engine/core/ref.h"
#include "platform/stand_ins/stand_in_services.h"

namespace orbwright::platform {

class CardAds : public StandInAds {
public:
    void HideBanner() override;

private:
    void Present(AdFormat format) override;

    Ref<Object> banner;
};

class CardPurchases : public StandInPurchases {
public:
    using StandInPurchases::StandInPurchases;
    void Buy(const Product& product, Callback<PurchaseResult> done) override;
};

void RegisterStandInComponents(ComponentRegistry& registry);

}  // namespace orbwright::platform
