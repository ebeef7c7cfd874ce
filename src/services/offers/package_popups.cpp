#include "services/offers/package_popups.h"

#include "engine/core/device/purchases.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"
#include "framework/rewards/reward_views.h"
#include "map/level_screen.h"
#include "services/network.h"

namespace orbwright {
namespace {

// The coins and the four boosters.
constexpr int kChestPictures = 5;

constexpr std::array<BuyLevelItemEvent, 4> kBoosterFlights{{
    {PurchasableBoosterBubbleType::RainbowBubble, {-100, 0}},
    {PurchasableBoosterBubbleType::HorizontalBomb, {100, 0}},
    {PurchasableBoosterBubbleType::CircleBomb, {250, 0}},
    {PurchasableBoosterBubbleType::SuperAim, {-250, 0}},
}};

}  // namespace

void PackagePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("productTitle", productTitle);
    fields.Required("m_ColseBtn", m_ColseBtn);
    fields.Required("m_CoinCountText", m_CoinCountText);
    fields.Required("m_CoinOldCountText", m_CoinOldCountText);
    fields.Required("priceText", priceText);
    fields.Required("itemIcons", itemIcons);
    fields.Handler("OnClickBuy", [this] { OnClickBuy(); });
    // The store's answer ends with the popup, so the popup stays until it has come.
    fields.Handler("OnClickClose", [this] {
        if (!awaitingStore && !IsClosing()) OnClickClose();
    });
}

void PackagePopup::OnStart() {
    Popup::OnStart();
    m_CoinCountText->Set(m_StoreDataItem.CoinNum);
    m_CoinOldCountText->Set(m_StoreDataItem.CoinOldNum);
    priceText->Set(m_StoreDataItem.Price);
    const std::span<const ItemModel> lines = RewardLines();
    for (std::size_t i = 0; i < itemIcons.size(); ++i) {
        itemIcons[i]->Self().SetActive(i < lines.size());
        if (i < lines.size()) itemIcons[i]->SetView(lines[i]);
    }
}

std::span<const ItemModel> PackagePopup::RewardLines() const {
    const AwardCfg* award = Config().awards.GetAwardCfg(m_StoreDataItem.AwardId);
    return award ? std::span(award->item) : std::span<const ItemModel>();
}

void PackagePopup::OnClickBuy() {
    if (IsClosing() || std::exchange(awaitingStore, true)) return;
    m_ColseBtn->interactable = false;
    const auto onAnswer = [this](PurchaseResult result) {
        awaitingStore = false;
        m_ColseBtn->interactable = true;
        if (result == PurchaseResult::Bought) BuySucc();
    };
    Purchases().Buy({m_StoreDataItem.StoreId, productTitle, m_StoreDataItem.Price}, {*this, onAnswer});
}

void PackagePopup::GiveRewards() const { AwardSystem::Give(m_StoreDataItem.CoinNum, RewardLines()); }

void PackagePopup::ShowAward() const {
    EventManager::RaiseEvent(ShowAwardEvent{kChestPictures, m_StoreDataItem.CoinNum});
    // The event carries no pictures.
    std::vector<ItemModel> lines{{std::string(ItemKey::kCoins), m_StoreDataItem.CoinNum}};
    std::ranges::copy(RewardLines(), std::back_inserter(lines));
    if (const Ref<LevelScreen> hub = LevelScreen::Current()) hub->SetAwardIcon(lines);
    for (const Ref<ShowAwardTips>& chest : FindComponents<ShowAwardTips>()) chest->SetIcons(lines);
}

NewcomerPackagePopup::NewcomerPackagePopup() : PackagePopup(Config().game.NewcomerPackage) {}

void NewcomerPackagePopup::Bind(Fields& fields) {
    PackagePopup::Bind(fields);
    fields.Required("Effect", Effect);
}

void NewcomerPackagePopup::OnClickClose() {
    Effect->SetActive(false);
    Close();
    CloseCall.CallOnce();
}

void NewcomerPackagePopup::OnClickBuy() {
    // The greeting can open a second popup over the one that the player asked for.
    if (Player().IsBuyNewcomerPackage.Value()) return Close();
    if (HaveNetWork()) PackagePopup::OnClickBuy();
}

bool NewcomerPackagePopup::HaveNetWork() const {
    if (NetWorkTool::HaveNetWork()) return true;
    ParentScreen->OpenPopup("Popups/CutOffNetPop");
    return false;
}

void NewcomerPackagePopup::BuySucc() {
    Effect->SetActive(false);
    GiveRewards();
    Player().IsBuyNewcomerPackage.SetValue(true);
    EventManager::RaiseEvent(BuyNewcomerPackageEvent{});
    ShowAward();
    Close();
}

void NewcomerPackagePopup::GiveRewards() const {
    PackagePopup::GiveRewards();
    for (const BuyLevelItemEvent& flight : kBoosterFlights) EventManager::RaiseEvent(flight);
    EventManager::RaiseEvent(GiveRewardsEvent{0});
}

WeekendPackagePopup::WeekendPackagePopup() : PackagePopup(Config().game.WeekendPackage) {}

void WeekendPackagePopup::Bind(Fields& fields) {
    PackagePopup::Bind(fields);
    fields.Required("m_DayText", m_DayText);
}

void WeekendPackagePopup::OnStart() {
    PackagePopup::OnStart();
    if (IsOpenWeekendPackage()) m_DayText->Set(std::string(WeekendOffer::DaysLeftText()));
}

void WeekendPackagePopup::OnClickClose() {
    Close();
    EndedCall.CallOnce();
}

void WeekendPackagePopup::BuySucc() {
    Player().BuyWeekendPackageTime.SetValue(DateUtil::NowText());
    GiveRewards();
    EventManager::RaiseEvent(BuyWeekendPackageEvent{});
    ShowAward();
    OnClickClose();
}

}  // namespace orbwright
