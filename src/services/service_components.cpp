#include "services/service_components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ad_slots.h"
#include "services/ads/ads_system.h"
#include "services/analytics/attribution.h"
#include "services/backend/event_center.h"
#include "services/network.h"
#include "services/offers/package_popups.h"
#include "services/sdk_ctrl.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AttributionEventCenter, PushLogListener, PushServiceInit, QuentyEventCenter,
                 SceneAttributionEventCenter, SdkCtrl>();
    registry.Add<NewcomerPackagePopup, WeekendPackagePopup>();
    registry.Add<AdServiceStarter, AdsLoadTip, AdsSystem, BannerAdSlot, InterstitialAdSlot, RewardedAdSlot>();
    registry.Add<BrokenNetworkMsg, BuyCoinsWidget, CutOffNetPop>();
}

}  // namespace orbwright
