/*
 * Sells a package of coins and items through the store and grants it once the store says it was
 * bought. A subclass picks its package on creation through Sell, and the shared start then fills
 * in the price, coins and icons. A press on buy blocks closing and further presses until the
 * answer comes; success runs the subclass's BuySucc, which grants, records the purchase, raises an
 * event and shows the chest.
 */
#include "services/offers/package_popups.h"

#include "engine/core/device/purchases.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/events.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/reward_views.h"
#include "services/network.h"
#include "services/shop/purchase_chest.h"
#include "services/shop/unfinished_purchases.h"

namespace orbwright {
namespace {

// Raised one by one after the newcomer grant, each with its own horizontal offset so that the four
// do not overlap.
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
    fields.Optional("m_CoinOldCountText", m_CoinOldCountText);
    fields.Required("priceText", priceText);
    fields.Optional("itemIcons", itemIcons);
    fields.Handler("OnClickBuy", [this] { OnClickBuy(); });
    // The store's answer ends with the popup, so the popup stays until it has come.
    fields.Handler("OnClickClose", [this] {
        if (!awaitingStore && !IsClosing()) OnClickClose();
    });
}

void PackagePopup::Sell(const PurchaseItem& package) {
    const AwardCfg* award = Config().awards.GetAwardCfg(package.AwardId);
    // A package whose award id has no entry is sold with coins alone, as the item lines are then
    // empty.
    Sell(package, award ? std::span(award->item) : std::span<const ItemModel>());
}

void PackagePopup::Sell(const CoinOffer& offer, std::span<const ItemModel> lines) {
    m_StoreDataItem = offer;
    // Only a view of the lines is kept, so their owner must outlive the popup. They are read again
    // at the grant, long after this call.
    rewardLines = lines;
}

void PackagePopup::OnStart() {
    Popup::OnStart();
    m_CoinCountText->Set(m_StoreDataItem.CoinNum);
    if (m_CoinOldCountText) m_CoinOldCountText->Set(m_StoreDataItem.CoinOldNum);
    priceText->Set(m_StoreDataItem.Price);
    for (std::size_t i = 0; i < itemIcons.size(); ++i) {
        // Surplus icons are hidden: with four icons and two lines, the last two go dark. Lines
        // beyond the last icon are still granted, though not shown.
        itemIcons[i]->Self().SetActive(i < rewardLines.size());
        if (i < rewardLines.size()) itemIcons[i]->SetView(rewardLines[i]);
    }
}

void PackagePopup::OnClickBuy() {
    // The closing test comes first, so a press on a closing popup does not set the flag. The
    // exchange sets it and turns away a second press in one step.
    if (IsClosing() || std::exchange(awaitingStore, true)) return;
    m_ColseBtn->interactable = false;
    // The id is copied into the answer, so finishing the purchase does not depend on what BuySucc
    // does to the popup.
    const auto onAnswer = [this, id = m_StoreDataItem.StoreId](PurchaseResult result) {
        // Cleared for every answer, so after a refusal the player can close the popup or try
        // again.
        awaitingStore = false;
        m_ColseBtn->interactable = true;
        if (result != PurchaseResult::Bought) return;
        // The grant comes before Finish. In the opposite order, a stop between the two would leave
        // a finished purchase without its goods.
        BuySucc();
        UnfinishedPurchases::Finish(id);
    };
    Purchases().Buy({m_StoreDataItem.StoreId, productTitle, m_StoreDataItem.Price}, {*this, onAnswer});
}

void PackagePopup::GiveRewards() const { AwardSystem::Give(m_StoreDataItem.CoinNum, rewardLines); }

void PackagePopup::ShowAward() const { ShowPurchaseChest(m_StoreDataItem.CoinNum, rewardLines); }

void NewcomerPackagePopup::OnCreate() {
    PackagePopup::OnCreate();
    Sell(Config().game.NewcomerPackage);
}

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
    // Checked before the base class marks the popup as waiting, so an offline press leaves it free
    // to close or try again.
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
    // Set before the event, so a listener that asks NewcomerOffer::SecondsLeft already gets 0.
    Player().IsBuyNewcomerPackage.SetValue(true);
    EventManager::RaiseEvent(BuyNewcomerPackageEvent{});
    ShowAward();
    Close();
}

void NewcomerPackagePopup::GiveRewards() const {
    // The base class makes the actual grant; the events that follow only announce it, and so must
    // come after.
    PackagePopup::GiveRewards();
    for (const BuyLevelItemEvent& flight : kBoosterFlights) EventManager::RaiseEvent(flight);
    EventManager::RaiseEvent(GiveRewardsEvent{0});
}

void WeekendPackagePopup::OnCreate() {
    PackagePopup::OnCreate();
    Sell(Config().game.WeekendPackage);
}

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
    // Stamped before the event, so a listener that asks WeekendOffer::IsOpen is answered with this
    // purchase counted.
    Player().BuyWeekendPackageTime.SetValue(DateUtil::NowText());
    GiveRewards();
    EventManager::RaiseEvent(BuyWeekendPackageEvent{});
    ShowAward();
    // Called directly, not through the button's handler, so that EndedCall runs after a purchase
    // too.
    OnClickClose();
}

void LevelBagPopup::Bind(Fields& fields) {
    PackagePopup::Bind(fields);
    fields.Required("discount", discount);
    fields.Required("numList", numList);
    fields.Required("time", time);
}

void LevelBagPopup::OnCreate() {
    PackagePopup::OnCreate();
    // A pointer into the shared data, not a copy. Both the item lines and the id used at the grant
    // are read through it, so that bag must stay in place while the popup lives.
    curData = &TempData().GetLevelBag();
    Sell({{.StoreId = curData->StoreId, .Price = curData->Price}, curData->CoinNum}, curData->item);
}

void LevelBagPopup::OnStart() {
    PackagePopup::OnStart();
    discount->Set(fmt::format("{}%", curData->discount));
    // The two lists may differ in length: with three labels and two items, the third label keeps
    // its template text.
    for (std::size_t i = 0; i < std::min(numList.size(), curData->item.size()); ++i)
        numList[i]->Set(fmt::format("x{}", curData->item[i].ItemNum));
    SetTime();
}

void LevelBagPopup::SetTime() {
    const int end = LevelBagOffer::WindowEnd(TimeHelper::GetTimeDay());
    // If today's window is already over, no countdown starts and the popup does not close by
    // itself.
    if (TimeHelper::GetTimeSecond() < end) Start(CountDown(end));
}

Routine LevelBagPopup::CountDown(int end) {
    co_await LevelBagOffer::CountDown(time, end);
    // A purchase begun in the last seconds may outlast the window. Closing now would lose the
    // store's answer, and the grant with it.
    co_await Until([this] { return !IsAwaitingStore(); });
    Close();
}

void LevelBagPopup::BuySucceed() {
    // Marked under the bag's own id, not the day's, and before the event, so listeners find the
    // bag bought.
    Store().SetInt(LevelBagOffer::BoughtKey(curData->id), 1);
    GiveRewards();
    EventManager::RaiseEvent(BuyLevelBagEvent{});
    ShowAward();
    Close();
}

}  // namespace orbwright
