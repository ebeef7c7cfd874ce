/*
 * Sells a booster pack for coins over a running level. Initialize picks the booster and keeps the
 * bar button that asked, and the buy button then closes the popup, checks the purse, takes the
 * coins, raises the stored stock and refreshes that button. The screen's top canvas is opened in
 * OnStart and given back as soon as closing begins. Amounts, prices, texts and reports come from
 * one table indexed by booster type, so its order must follow the enum.
 */
#include "levelscreen/popups/buy_boosters_popup.h"

#include "framework/config/configuration.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/booster_bar.h"
#include "levelscreen/game_screen.h"
#include "services/analytics/report_events.h"

namespace orbwright {
namespace {

constexpr std::string_view kCloseState = "DX_BuyBoostersPopup_Close";

// Amount and price are pointers to configuration members, so each use reads the current
// configuration and the table itself holds no numbers to keep in step.
struct Pack {
    std::string_view description;
    int GameConfiguration::* amount;
    int GameConfiguration::* price;
    ReportEvent<int> report;
};

// By PurchasableBoosterBubbleType.
constexpr std::array<Pack, 4> kPacks{{
    {"Get one Bomb", &GameConfiguration::SuperAimBoosterAmount, &GameConfiguration::SuperAimBoosterPrice, Buy_Bomb},
    {"Get one Glove", &GameConfiguration::RainbowBubbleBoosterAmount, &GameConfiguration::RainbowBubbleBoosterPrice,
     Buy_Gloves},
    {"Get one Three star", &GameConfiguration::HorizontalBombBoosterAmount,
     &GameConfiguration::HorizontalBombBoosterPrice, Buy_Three_Crown},
    {"Get one Soda", &GameConfiguration::CircleBombBoosterAmount, &GameConfiguration::CircleBombBoosterPrice,
     Buy_Red_Bull},
}};

const Pack* PackOf(PurchasableBoosterBubbleType type) {
    // A negative value would turn into a huge index, so the one comparison guards both ends of the
    // table.
    const auto index = static_cast<std::size_t>(type);
    return index < kPacks.size() ? &kPacks[index] : nullptr;
}

const Pack& PackOrLast(PurchasableBoosterBubbleType type) {
    const Pack* pack = PackOf(type);
    return pack != nullptr ? *pack : kPacks.back();
}

}  // namespace

void BuyBoostersPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("boosterSprites", boosterSprites);
    fields.Required("boosterImage", boosterImage);
    fields.Required("boosterAmountText", boosterAmountText);
    fields.Required("boosterDescriptionText", boosterDescriptionText);
    fields.Required("boosterPriceText", boosterPriceText);
    fields.Handler("OnBuyButtonPressed", [this] { OnBuyButtonPressed(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
}

void BuyBoostersPopup::OnStart() {
    Popup::OnStart();
    if (const auto screen = ParentScreen.As<GameScreen>()) screen->OpenTopCanvas();
}

// Covers a popup that goes away without either button. After a button this can be the second call,
// so closing the top canvas twice must do no harm.
void BuyBoostersPopup::OnDisable() { CloseOverLevel(); }

// At the start of the close, so that a shop opened in its place shows its own counter.
void BuyBoostersPopup::CloseOverLevel() {
    if (const auto screen = ParentScreen.As<GameScreen>()) screen->CloseTopCanvas();
}

void BuyBoostersPopup::Initialize(PurchasableBoosterBubbleType bubbleType, InGameBoosterButton& button) {
    boosterBubbleType = bubbleType;
    boosterButton = &button;
    const auto index = static_cast<std::size_t>(bubbleType);
    // The pictures come from the template, so their number is checked apart from the table's.
    if (index < boosterSprites.size()) boosterImage->sprite = boosterSprites[index];
    const Pack* pack = PackOf(bubbleType);
    // A type outside the table leaves the template's texts, though the type and the button are
    // already stored.
    if (pack == nullptr) return;
    boosterDescriptionText->Set(std::string(pack->description));
    boosterAmountText->Set(fmt::format("{0}", GetBoosterAmount(bubbleType)));
    boosterPriceText->Set(GetBoosterCost(bubbleType));
}

int BuyBoostersPopup::GetBoosterAmount(PurchasableBoosterBubbleType type) {
    return Config().game.*PackOrLast(type).amount;
}

int BuyBoostersPopup::GetBoosterCost(PurchasableBoosterBubbleType type) {
    return Config().game.*PackOrLast(type).price;
}

void BuyBoostersPopup::OnBuyButtonPressed() {
    // The popup can still be pressed while it closes, and a second press would charge again.
    if (IsClosing()) return;
    const std::string_view key = ItemKey::Of(boosterBubbleType);
    // The new total is built on this value, so nothing between here and SetInt may change the
    // stock, or that change would be overwritten. A stock of 0 and a pack of 3 store 3.
    const int stock = Store().GetInt(key);
    Close(kCloseState);
    CloseOverLevel();
    // Outside a game screen the popup just closes, with nothing charged.
    if (!ParentScreen.As<GameScreen>()) return;
    const int price = GetBoosterCost(boosterBubbleType);
    // Exactly the price is enough: 100 coins buy a pack that costs 100, while 99 lead to the coins
    // popup with nothing spent.
    if (Player().GetCoins() < price) return GameScreen::OpenCoinsPopup();
    Player().SpendCoins(price);
    SoundPlayer::PlaySoundFx("CoinsPopButton");
    const int bought = stock + GetBoosterAmount(boosterBubbleType);
    Store().SetInt(key, bought);
    if (boosterButton) boosterButton->UpdateAmount(bought);
    BuySucc(boosterBubbleType);
}

void BuyBoostersPopup::onClosePop() {
    Close(kCloseState);
    CloseOverLevel();
}

void BuyBoostersPopup::BuySucc(PurchasableBoosterBubbleType type) {
    // A type outside the table sends no report, but the event below is still raised.
    if (const Pack* pack = PackOf(type)) pack->report(Player().LastSelectLevel.Value()).Track();
    EventManager::RaiseEvent(BuyLevelItemEvent{type, Vec2(0)});
}

}  // namespace orbwright
