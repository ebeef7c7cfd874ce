/*
 * Stores a hire as one number per slot, the second at which it ends, and works out everything on
 * screen from that. InitUI has to run first on either class, since the other methods follow the
 * curData it sets. In the row, coins or an advertisement both lead to Hire, which stores the new
 * end and has RefreshUI read it back. The row and the popup each run a countdown of their own over
 * the same stored end.
 */
#include "city/dragon_items.h"

#include "engine/scene/component_registry.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "levelscreen/popups/start_game_popup.h"
#include "services/ads/ads_system.h"

namespace orbwright {
namespace {

constexpr float kTick = 1;

}  // namespace

// CityBuildDragonPop::PlayAni stores the first dragon's own hire under DragonKeys::BuyTime, so the
// two formats must stay the same.
std::string DragonBuyTimeKey(int slot) { return fmt::format("dragon_buy_time_{0}", slot); }

// With an end stored at 1000, the clock at 940 gives 60, and at 1010 the -10 is raised to 0.
int DragonTimeLeft(int slot) {
    return std::max(0, Store().GetInt(DragonBuyTimeKey(slot)) - TimeHelper::GetTimeSecond());
}

void DragonItem::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Optional("itemName", itemName);
    fields.Required("time", time);
    fields.Required("price", price);
    fields.Required("NoBuyGo", NoBuyGo);
    fields.Required("BuyedGo", BuyedGo);
    fields.Handler("OnBuyBtn", [this] { OnBuyBtn(); });
    fields.Handler("OnInfoBtn", [this] { OnInfoBtn(); });
}

// Keeps a pointer to data, not a copy, so the Dragon must outlive the row.
void DragonItem::InitUI(const Dragon& data, StartGamePopup& startPopup) {
    popup = &startPopup;
    curData = &data;
    if (itemName) itemName->Set(data.name);
    price->Set(data.price);
    icon->sprite = data.icon;
    RefreshUI(false);
}

// The old countdown stops first, so that two routines never write to the same text. Without time
// left, buy has no effect.
void DragonItem::RefreshUI(bool buy) {
    countdown.Stop();
    const bool hired = DragonTimeLeft(curData->index) > 0;
    BuyedGo->SetActive(hired);
    NoBuyGo->SetActive(!hired);
    if (!hired) return;
    if (buy) popup->buyAnimator->Play("DX_shaoguang_01");
    countdown = Start(UpdateTime());
}

// Reads the clock anew on each pass instead of counting down, so a late tick can't make the shown
// time drift. At 0 the row turns back to its unhired look by itself.
Routine DragonItem::UpdateTime() {
    for (int left = DragonTimeLeft(curData->index); left > 0; left = DragonTimeLeft(curData->index)) {
        time->Set(TimeHelper::MinutesAndSecondsText(left));
        co_await Seconds(kTick);
    }
    BuyedGo->SetActive(false);
    NoBuyGo->SetActive(true);
}

// At a price of 100, a player with exactly 100 coins pays, and one with 99 is offered the
// advertisement.
void DragonItem::OnBuyBtn() {
    if (TempDataManager::GetEffect(Config().awards) != EffectType::none) return popup->ShowHaveTips();
    if (Player().GetCoins() >= curData->price) {
        Player().SpendCoins(curData->price);
        return Hire();
    }
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    if (!ads) return;
    // The advertisement answers false when the reward was earned.
    ads->PlayRewordedAds({*this, [this](bool failed) {
                              if (!failed) Hire();
                          }});
}

// The end is stored before the refresh, because RefreshUI decides from it whether to start a
// countdown. At second 5000, a time of 600 stores 5600.
void DragonItem::Hire() {
    Store().SetInt(DragonBuyTimeKey(curData->index), TimeHelper::GetTimeSecond() + curData->time);
    RefreshUI(true);
}

void DragonItem::OnInfoBtn() {
    const Dragon& data = *curData;
    popup->ParentScreen->OpenPopup<DragonInfoPopup>("Popups/DragonInfoPopup",
                                                    [&data](DragonInfoPopup& info) { info.InitUI(data); });
}

void DragonInfoPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("dragonIcon", dragonIcon);
    fields.Required("dragonName", dragonName);
    fields.Required("dragonDes", dragonDes);
    fields.Required("levelText", levelText);
    fields.Required("timeNode", timeNode);
    fields.Required("timeText", timeText);
    fields.Handler("OnOkBtn", [this] { OnOkBtn(); });
}

void DragonInfoPopup::InitUI(const Dragon& data) {
    curData = &data;
    dragonIcon->sprite = data.icon;
    dragonName->Set(data.name);
    dragonDes->Set(data.skillDes);
    levelText->Set(fmt::format("Level {0}", Player().LastSelectLevel.Value()));
    buyTime = Store().GetInt(DragonBuyTimeKey(data.index));
    countdown.Stop();
    timeNode->SetActive(DragonTimeLeft(data.index) > 0);
    if (timeNode->IsActiveSelf()) countdown = Start(UpdateTime());
}

Routine DragonInfoPopup::UpdateTime() {
    for (int left = DragonTimeLeft(curData->index); left > 0; left = DragonTimeLeft(curData->index)) {
        timeText->Set(TimeHelper::MinutesAndSecondsText(left));
        co_await Seconds(kTick);
    }
    timeNode->SetActive(false);
}

// The countdown ends before the closing starts, so it no longer writes to the popup's text.
void DragonInfoPopup::OnOkBtn() {
    countdown.Stop();
    Close("DX_CutOffNetPop_Close");
}

void RegisterDragonItems(ComponentRegistry& registry) {
    registry.Add<DragonItem>();
    registry.Add<DragonInfoPopup>();
}

}  // namespace orbwright
