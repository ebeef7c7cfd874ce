/*
 * Decides when an offer is put to the player and carries out what each one grants.
 * LevelOffers::GiveUp chooses between the two give-up popups or falls back to the lose popup;
 * inside a level, turning either offer down leads to the lose popup as well, while accepting it
 * replays the level. The coin offer stands apart and hands control back through OnCloseAction. The
 * awaitingStore and awaitingAd flags stop a popup from being closed by its button, or asked again,
 * while an answer is outstanding.
 */
#include "levelscreen/popups/level_offers.h"

#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "level/level_info.h"
#include "levelscreen/booster_bar.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/level_exits.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "rules/battle_system.h"
#include "services/ads/ads_system.h"
#include "services/analytics/report_events.h"
#include "services/shop/shop_goods.h"
#include "services/shop/unfinished_purchases.h"

namespace orbwright {
namespace {

using GameplayConstants::buy_coin_num;
using GameplayConstants::give_coin_num;

// Used when the prompt's parent is not a level screen, so no battle is ended first as in
// ReplayLevel.
void LoadLevelScene() { Globals::Instance()->LoadScene(kLevelScene, true, false); }

// A level that is played again in place of the one given up ends first, so that a booster armed from the stock and
// never shot goes back to it.
void ReplayLevel(const Object& popup) {
    BattleSystem::Instance().EndBattle();
    LevelExits::GoTo(kLevelScene, popup);
}

}  // namespace

void DontMissPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("m_ColseBtn", m_ColseBtn);
    fields.Required("m_CoinText", m_CoinText);
    fields.Required("m_GiveCoinText", m_GiveCoinText);
    fields.Required("priceText", priceText);
    product.id = ShopGoods::kDontMissStoreId;
    fields.Required("productTitle", product.title);
    fields.Required("price", product.price);
    fields.Handler("OnClickBuy", [this] { OnClickBuy(); });
    // The store's answer ends with the popup, so the popup stays until it has come.
    fields.Handler("OnClickClose", [this] {
        if (!awaitingStore && !IsClosing()) OnClickClose();
    });
}

// When the offer is not due, `then` is dropped without being run, so the caller has to carry on by
// itself. A balance equal to the threshold already counts as enough.
bool DontMissPop::IsShwoDontMissPop(BaseScreen& screen, Callback<> then) {
    const int today = TimeHelper::GetTimeDay();
    const std::string_view shownOn = GameplayConstants::DONT_MISS_TIME_Key;
    if (Player().GetCoins() >= GameplayConstants::DONT_MISS_Coin_Num || Store().GetInt(shownOn) == today) return false;
    const Ref<DontMissPop> offer = screen.OpenPopup<DontMissPop>(kName, [&](DontMissPop& popup) {
        // Clears the amount left from an earlier purchase; BuySucc sets it again. The day is
        // stored on opening, so an offer that is turned down is also used up for today.
        SccessiveVctoryManager::GetInstanse().BuySpecialCoinNum = 0;
        Store().SetInt(shownOn, today);
        popup.OnCloseAction = std::move(then);
    });
    return static_cast<bool>(offer);
}

void DontMissPop::OnStart() {
    Popup::OnStart();
    m_CoinText->Set(buy_coin_num);
    m_GiveCoinText->Set(give_coin_num);
    priceText->Set(product.price);
}

void DontMissPop::OnClickBuy() {
    // The exchange tests and sets the flag in one step, so a second tap returns here. IsClosing is
    // asked first, which leaves the flag alone on a popup that is already going.
    if (IsClosing() || std::exchange(awaitingStore, true)) return;
    m_ColseBtn->interactable = false;
    Purchases().Buy(product, {*this, [this](PurchaseResult result) {
                                  awaitingStore = false;
                                  // Restored for each result, so after a failed purchase the popup
                                  // stays open and can be closed or tried again.
                                  m_ColseBtn->interactable = true;
                                  if (result != PurchaseResult::Bought) return;
                                  BuySucc();
                                  // Comes only after BuySucc has granted the coins; any other
                                  // result has returned before both.
                                  UnfinishedPurchases::Finish(ShopGoods::kDontMissStoreId);
                              }});
}

void DontMissPop::OnClickClose() {
    Close();
    OnCloseAction.CallOnce();
}

// The coins fly into the counter of the next screen that has a delayed coin fly.
void DontMissPop::BuySucc() {
    // One sum serves both the counter and the grant: 1000 bought and 1000 on top make 2000. It is
    // stored before OnCloseAction runs, so whatever that opens can already read it.
    constexpr int kCoins = buy_coin_num + give_coin_num;
    SccessiveVctoryManager::GetInstanse().BuySpecialCoinNum = kCoins;
    ShopGoods::GiveCoinPack(kCoins);
    OnCloseAction.CallOnce();
    Close();
}

void DontGaveUpUI::OnCreate() {
    PackagePopup::OnCreate();
    const GiftBag& package = Config().game.DontGaveUpPack;
    Sell(package, package.items);
}

void DontGaveUpUI::OnClickClose() {
    // The routine is started on the screen and not on this popup, which closes on the next line.
    if (const auto screen = ParentScreen.As<GameScreen>()) screen->Start(screen->OpenLosePopupAsync());
    Close();
}

void DontGaveUpUI::BuySucc() {
    ShopGoods::RecordCoinPack();
    GiveRewards();
    // The next level start flies the four boosters into the bar.
    Player().IsShowDontGaveUpRewards.SetValue(true);
    // Away from a level screen the rewards are still given, but nothing is replayed.
    if (ParentScreen.As<GameScreen>()) ReplayLevel(Self());
    Close();
}

void StimulatePromptPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("m_OkBtn", m_OkBtn);
    fields.Required("m_ColseBtn", m_ColseBtn);
    fields.Handler("OnClickOk", [this] { OnClickOk(); });
    fields.Handler("OnClickClose", [this] {
        // The guard sits in the handler; OnClickClose itself closes without asking.
        if (!awaitingAd && !IsClosing()) OnClickClose();
    });
}

void StimulatePromptPop::OnClickOk() {
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    // Without an ads system the press ends here, before it is tracked as a watch.
    if (IsClosing() || awaitingAd || !ads) return;
    Temporary_item.SaveData(GameplayConstants::watch).Track();
    // Set before the call, so that an answer arriving within it is not overwritten and the popup
    // left blocked.
    awaitingAd = true;
    ads->PlayRewordedAds({*this, [this](bool failed) {
                              awaitingAd = false;
                              // A failed advert leaves the popup open for another try or for
                              // closing.
                              if (failed || IsClosing()) return;
                              // The next level start grants one temporary booster of a random kind.
                              BattleSystem::Instance().IsTempStimulateItem = true;
                              PlayAgain();
                              Close();
                          }});
}

void StimulatePromptPop::OnClickClose() {
    Temporary_item.SaveData(GameplayConstants::no_thanks).Track();
    if (const auto screen = ParentScreen.As<GameScreen>()) {
        screen->Start(screen->OpenLosePopupAsync());
    } else {
        LoadLevelScene();
    }
    Close();
}

void StimulatePromptPop::PlayAgain() {
    if (ParentScreen.As<GameScreen>()) {
        ReplayLevel(Self());
    } else {
        LoadLevelScene();
    }
}

void LevelOffers::GiveUp(GameScreen& screen, const LevelInfo& levelInfo) {
    // Early levels and paint levels get no offer. With the minimum at 40, level 39 goes straight
    // to the lose popup and level 40 goes on to the draw.
    if (Battle().ID < GameplayConstants::DONT_GAVE_LEVEL_MIN || levelInfo.Type == LevelType::PaintColor) {
        screen.Start(screen.OpenLosePopupAsync());
        return;
    }
    // The draw comes before the bar check, so a level without a bar that draws the prompt gets the
    // lose popup, not the package.
    const bool prompt = Random().Range(0, 2) == 0;
    // The temporary booster would have no bar to go on.
    if (prompt && !InGameBoostersWidget::ShowsBar(levelInfo)) {
        screen.Start(screen.OpenLosePopupAsync());
        return;
    }
    screen.OpenPopup(prompt ? StimulatePromptPop::kName : DontGaveUpUI::kName);
}

bool LevelOffers::OffersTemporaryBooster(int level, const LevelInfo* levelInfo) {
    // Only the level recorded as lost last qualifies: after losing 52, opening 51 or 53 gives
    // false. A null levelInfo is turned away here, before it is dereferenced below.
    if (level < GameplayConstants::DONT_GAVE_LEVEL_MIN || Player().LatelyLostLevel.Value() != level || !levelInfo)
        return false;
    // As the level scene will offer its boosters.
    LevelInfo played = *levelInfo;
    // Runs on the copy, since it changes the level and the caller's is const.
    played.SetItemsState();
    return InGameBoostersWidget::ShowsBar(played);
}

}  // namespace orbwright
