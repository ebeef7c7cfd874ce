/*
 * Adds the service components to the registry in a single call, grouped by area, so that templates
 * can create them.
 */
#include "services/service_components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ad_slots.h"
#include "services/ads/ads_system.h"
#include "services/ads/remove_ads_pop.h"
#include "services/analytics/attribution.h"
#include "services/backend/event_center.h"
#include "services/network.h"
#include "services/offers/package_popups.h"
#include "services/sdk_ctrl.h"
#include "services/shop/buy_coins_popup.h"
#include "services/shop/buy_coins_widget.h"
#include "services/shop/purchasable_item.h"

namespace orbwright {

// A new component that templates use needs an entry here. PackagePopup has none because it is
// abstract: only its three concrete popups can be created.
void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AttributionEventCenter, PushLogListener, PushServiceInit, QuentyEventCenter,
                 SceneAttributionEventCenter, SdkCtrl>();
    registry.Add<LevelBagPopup, NewcomerPackagePopup, WeekendPackagePopup>();
    registry.Add<BuyCoinsPopup, PurchasableItem, RemoveAdsPop>();
    registry.Add<AdServiceStarter, AdsLoadTip, AdsSystem, BannerAdSlot, InterstitialAdSlot, RewardedAdSlot>();
    registry.Add<BrokenNetworkMsg, BuyCoinsWidget, CutOffNetPop>();
}

}  // namespace orbwright
