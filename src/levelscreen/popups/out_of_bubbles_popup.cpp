/*
 * Runs the choice between continuing and giving up once the shots are gone. SetInfo has to come
 * first, because it stores the screen and logic that the buttons work on and fills the panels.
 * Coins, an ad and the gift bag all end in ContinueGame, while ClosePop works through GoQueue and
 * then reaches GiveUp. awaitingStore holds these ways out shut while a purchase is open.
 * isShowAddBubble is cleared with each continue or give-up, and again in OnDisable.
 */
#include "levelscreen/popups/out_of_bubbles_popup.h"

#include "city/city_manager.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "level/level_info.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/goal_mark.h"
#include "levelscreen/popups/hood_mark.h"
#include "levelscreen/popups/level_offers.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "services/ads/ads_system.h"
#include "services/network.h"
#include "services/shop/shop_goods.h"
#include "services/shop/unfinished_purchases.h"

namespace orbwright {
namespace {

constexpr std::string_view kCloseState = "DX_OutOfBubblesPopup_Close";
constexpr float kSlideSeconds = 0.3F;

}  // namespace

void OutOfBubblesPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("numBubblesText", numBubblesText);
    fields.Required("priceText", priceText);
    fields.Required("giftBag", giftBag);
    fields.Required("giftPriceText", giftPriceText);
    giftProduct.id = ShopGoods::kContinueGiftStoreId;
    fields.Required("giftTitle", giftProduct.title);
    fields.Required("giftPrice", giftProduct.price);
    fields.Required("watchBtn", watchBtn);
    fields.Required("levelNode", levelNode);
    fields.Required("clearAll", clearAll);
    fields.Required("collectCandy", collectCandy);
    fields.Required("collectGems", collectGems);
    fields.Required("paintColor", paintColor);
    fields.Required("hoodGo", hoodGo);
    fields.Required("hoodItem", hoodItem);
    fields.Required("hoodNum", hoodNum);
    fields.Required("bookItem", bookItem);
    fields.Required("boxItem", boxItem);
    fields.Required("start", start);
    fields.Required("show", show);
    fields.Required("end", end);
    fields.Handler("OnBuyButtonPressed", [this] { OnBuyButtonPressed(); });
    fields.Handler("OnQuitButtonPressed", [this] { OnQuitButtonPressed(); });
    fields.Handler("BuyGiftBag", [this] { BuyGiftBag(); });
    fields.Handler("ClosePop", [this] { ClosePop(); });
    fields.Handler("HaveNetWork", [this] { HaveNetWork(); });
    fields.Handler("OnGiftBag", [] { OnGiftBag(); });
}

void OutOfBubblesPopup::OnEnable() { EventManager::RegisterListener<GameWin>(*this); }

void OutOfBubblesPopup::OnDisable() {
    EventManager::UnregisterListener<GameWin>(*this);
    // gameLogic is still null if the popup goes before SetInfo has run.
    if (gameLogic) gameLogic->isShowAddBubble = false;
}

// A win that arrives while the popup is open closes it with neither a continue nor a give-up.
void OutOfBubblesPopup::HandleEvent(const GameWin& /*event*/) { Close(kCloseState); }

void OutOfBubblesPopup::SetInfo(GameScreen& screen, const LevelInfo& levelInfo, GameLogic& logic) {
    gameScreen = &screen;
    gameLogic = &logic;
    numBubblesText->Set(fmt::format("+ {}", Config().game.NumExtraBubbles));
    priceText->Set(Config().game.ExtraBubblesCost);
    giftPriceText->Set(giftProduct.price);
    // The gift bag and the watch button exclude each other: with openGiftBag set, the bag shows
    // and the ad button is hidden.
    giftBag->SetActive(levelInfo.openGiftBag);
    watchBtn->SetActive(!levelInfo.openGiftBag);
    SetLevelGoals(levelInfo);
    SetHoodGoals(levelInfo.Number);
}

void OutOfBubblesPopup::SetLevelGoals(const LevelInfo& levelInfo) {
    clearAll->Get<GoalMark>()->ShowFirstGoal(levelInfo);
    // The level type gives the starting choice and a gems or candy goal overrides it, so a paint
    // level whose first goal is candy shows collectCandy. Other goal kinds leave the choice as it
    // is.
    Ref<Object> mark = levelInfo.Type == LevelType::PaintColor ? paintColor : clearAll;
    if (!levelInfo.Goals.empty()) {
        const GoalKind goal = levelInfo.Goals.front().Kind;
        if (goal == GoalKind::CollectGemsGoal) mark = collectGems;
        if (goal == GoalKind::CollectCandyGoal) mark = collectCandy;
    }
    mark->SetActive(true);
    // The goal panel is the one on display first, so it is what the first SlideTo moves out.
    curGo = levelNode;
}

void OutOfBubblesPopup::SetHoodGoals(int levelNumber) {
    hoodItem->SetActive(HoodMark::IsAtStake());
    hoodNum->Set(levelNumber);
    CityManager& city = CityManager::GetInstanse();
    // Only a first win of the player's next level earns a book; a replay has none at stake.
    const int next = Player().NextLevel.Value();
    bookItem->SetActive(levelNumber == next && city.ResolveIsCityBoos(next) && city.GetTargetCityItemData() != nullptr);
    boxItem->SetActive(!Player().SurpriseBoxOpenList.Levels().empty());
    // All three items share one panel, so this adds at most one entry. With a box at stake, the
    // first press of close slides to hoodGo and the second gives up; with nothing at stake, the
    // first press gives up.
    if (hoodItem->IsActiveSelf() || bookItem->IsActiveSelf() || boxItem->IsActiveSelf()) GoQueue.push_back(hoodGo);
}

// Extra shots release one lock as the level resumes and another when they have arrived, so each continue takes one.
void OutOfBubblesPopup::OnBuyButtonPressed() {
    if (awaitingStore) return;
    const int price = Config().game.ExtraBubblesCost;
    // Too few coins opens the coins popup and leaves this one open. A balance equal to the price
    // is enough.
    if (Player().GetCoins() < price) return gameScreen->OpenCoinsPopup();
    Player().SpendCoins(price);
    // Continues paid with coins are counted in BuyStep; those through ContinueForFree go to
    // MakeStep.
    ++Battle().BuyStep;
    Close(kCloseState);
    gameLogic->ContinueGame(E_AddStepType::Buy);
    gameScreen->LockInput();
    gameLogic->isShowAddBubble = false;
}

// Despite its name, this plays an ad and continues the level; giving up goes through ClosePop.
void OutOfBubblesPopup::OnQuitButtonPressed() {
    if (awaitingStore) return;
    const auto onAdEnded = [this](bool failed) {
        // An ad that ends after the popup has begun to close, for instance because of a win,
        // continues nothing.
        if (!failed && !IsClosing()) ContinueForFree();
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) ads->PlayRewordedAds({*this, onAdEnded});
}

void OutOfBubblesPopup::BuyGiftBag() {
    // A second press returns here while the first purchase is open.
    if (std::exchange(awaitingStore, true)) return;
    const auto onAnswer = [this](PurchaseResult result) {
        awaitingStore = false;
        // The flag is already cleared, so after a failed purchase the other buttons work again.
        if (result != PurchaseResult::Bought) return;
        BuySucceed();
        UnfinishedPurchases::Finish(ShopGoods::kContinueGiftStoreId);
    };
    Purchases().Buy(giftProduct, {*this, onAnswer});
}

void OutOfBubblesPopup::BuySucceed() {
    if (const AwardCfg* award = Config().awards.GetAwardCfg(ShopGoods::kContinueGiftAward))
        AwardSystem::Give(0, award->item);
    gameLogic->BuyGift();
    // The award and BuyGift above go ahead even if the popup is already closing, since the bag has
    // been paid for; only the continue is left out.
    if (!IsClosing()) ContinueForFree();
}

void OutOfBubblesPopup::ContinueForFree() {
    Close(kCloseState);
    gameScreen->LockInput();
    ++Battle().MakeStep;
    gameLogic->ContinueGame(E_AddStepType::Stimulate);
    gameLogic->isShowAddBubble = false;
}

void OutOfBubblesPopup::ClosePop() {
    // The level must still be there for what the store is about to sell.
    if (awaitingStore) return;
    // Each press takes one waiting panel, and the press that finds none left gives the level up.
    if (GoQueue.empty()) return GiveUp();
    SlideTo(GoQueue.front());
    GoQueue.pop_front();
}

void OutOfBubblesPopup::SlideTo(const Ref<Object>& next) {
    // Placed at the start before it is switched on, so it does not show at its old position.
    next->SetLocalPosition(start->LocalPosition());
    next->SetActive(true);
    const Ref<Object> last = std::exchange(curGo, next);
    // The callback keeps its own reference to the outgoing panel, because curGo already names the
    // new one. The panel is hidden only when its slide has ended.
    TweenLocalMove(*this, last, end->LocalPosition(), kSlideSeconds).OnComplete([last] { last->SetActive(false); });
    TweenLocalMove(*this, next, show->LocalPosition(), kSlideSeconds);
}

void OutOfBubblesPopup::GiveUp() {
    HoodMark::ForfeitIfAtStake();
    // Reads the level from gameLogic and asks the screen for the next popup before this one
    // closes.
    LevelOffers::GiveUp(*gameScreen, gameLogic->GetLevelInfo());
    Close(kCloseState);
    gameLogic->isShowAddBubble = false;
}

void OutOfBubblesPopup::HaveNetWork() const {
    if (!NetWorkTool::HaveNetWork()) ParentScreen->OpenPopup("Popups/CutOffNetPop");
}

void OutOfBubblesPopup::OnGiftBag() { LogDebug("The gift bag was tapped"); }

}  // namespace orbwright
