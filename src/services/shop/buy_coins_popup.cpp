/*
 * Runs the coin shop: it builds a row for each configured item, shows the starter pack until it is
 * bought, and passes purchases to the store. One flag, awaitingStore, spans a purchase: while it
 * is set, AskStore ignores new requests and the close button does nothing. A success runs the
 * caller's grant and then finishes the purchase. Coins fly to the shop's own counter, or to the
 * level's when the shop opens over a level that shows one.
 */
#include "services/shop/buy_coins_popup.h"

#include "engine/core/text_parsing.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"
#include "levelscreen/game_screen.h"
#include "services/shop/buy_coins_widget.h"
#include "services/shop/purchasable_item.h"
#include "services/shop/purchase_chest.h"
#include "services/shop/shop_goods.h"
#include "services/shop/unfinished_purchases.h"

namespace orbwright {
namespace {

constexpr float kEffectsLingerSeconds = 0.33F;

}  // namespace

void BuyCoinsPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("purchasableItems", purchasableItems);
    fields.Required("purchasableItems2", purchasableItems2);
    fields.Required("ScrollView", ScrollView);
    fields.Required("buyCoinsWidget", buyCoinsWidget);
    fields.Required("coinEffect", coinEffect);
    fields.Required("sparkleEffect", sparkleEffect);
    fields.Required("starterBox", starterBox);
    fields.Required("starterCoinLab", starterCoinLab);
    fields.Required("starterPriceLab", starterPriceLab);
    fields.Required("starterColorNumLab", starterLines[0].label);
    fields.Required("starterColor", starterLines[0].image);
    fields.Required("starterHongNiuLab", starterLines[1].label);
    fields.Required("starterHongNiu", starterLines[1].image);
    fields.Required("starterVoidLab", starterLines[2].label);
    fields.Required("starterVoid", starterLines[2].image);
    fields.Required("starterStarLab", starterLines[3].label);
    fields.Required("starterStar", starterLines[3].image);
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    fields.Handler("OnStarterButtonPressed", [this] {
        AskStore({starterAward.StoreId, "Starter pack", starterAward.Price}, {*this, [this] { BuyStarTerPack(); }});
    });
}

void BuyCoinsPopup::Open() {
    const Ref<BaseScreen> screen = BaseScreen::CurBaseScreen();
    const auto isShop = [](const Ref<Popup>& popup) { return static_cast<bool>(popup.As<BuyCoinsPopup>()); };
    // Does nothing without a current screen. Looking through the screen's popups keeps a second
    // press from stacking another shop on the first.
    if (screen && std::ranges::none_of(screen->CurrentPopups(), isShop)) screen->OpenPopup("Popups/BuyCoinsPopup");
}

void BuyCoinsPopup::OnCreate() {
    Popup::OnCreate();
    GameConfig = &Config().game;
    starterAward = GameConfig->StarterPack;
    // A view into the configuration, not a copy, so the configuration must stay loaded while the
    // shop is open.
    starterAwardList = GameConfig->StarterPackAwardItemList;
}

void BuyCoinsPopup::OnStart() {
    Popup::OnStart();
    Player().Subscribe(*this, [this](int coins) { OnCoinsChanged(coins); });
    for (const IapItem& item : GameConfig->IapItems) AddRow(item);
    ShareLevelCounter();
    ShowEffects(true);
    ShowStarterPack();
    // Read before switchView, which decides by it whether the starter box shows.
    isStarter = Store().GetInt(ShopGoods::kStarterBoughtKey);
    switchView();
}

// A counter that the level shows above its popups would cover ours, so it takes its place.
void BuyCoinsPopup::ShareLevelCounter() {
    const Ref<GameScreen> level = ParentScreen.As<GameScreen>();
    const Ref<BuyCoinsWidget> counter = level ? level->ShownCoinCounter() : Ref<BuyCoinsWidget>();
    // The exchange hands back the shop's own counter, which is hidden, and leaves the level's in
    // the member. FlyEffect then reaches the level's counter without knowing the difference.
    if (counter) std::exchange(buyCoinsWidget, counter)->Self().SetActive(false);
}

void BuyCoinsPopup::AddRow(const IapItem& item) {
    // In the order of ShopGoods::Kind.
    static constexpr std::array kTemplates{"Shop/Rows:SingleBooster", "Shop/Rows:Bundle", "Shop/Rows:TimedUse",
                                           "Shop/Rows:CoinPack"};
    const ShopGoods::Kind kind = ShopGoods::KindOf(item);
    // The kind's number is the index into the table, so a new kind needs a template at the same
    // position; at() throws for one beyond the end. Coin packs go into their own list, and the
    // other kinds share the second.
    const Ref<Object> row = Instantiate(kTemplates.at(static_cast<std::size_t>(kind)),
                                        kind == ShopGoods::Kind::CoinPack ? purchasableItems : purchasableItems2);
    // The button is looked up by its template name and then renamed to the product's id, so a
    // later search for "Buy" in this row no longer finds it.
    row->Find("Buy")->SetName(item.StoreId);
    // Set before Fill, so the row already knows its shop while it is being filled.
    row->Get<PurchasableItem>()->BuyCoinsPopup = this;
    row->Get<PurchasableItem>()->Fill(item);
}

void BuyCoinsPopup::ShowStarterPack() const {
    // Stops at the shorter list: with three configured items, the fourth line keeps what its
    // template shows.
    for (std::size_t i = 0; i < std::min(starterLines.size(), starterAwardList.size()); ++i) {
        const IapItem& entry = starterAwardList[i];
        starterLines[i].label->Set("X" + entry.param1);
        PurchasableItem::ShowIcon(*starterLines[i].image, entry, entry.StoreId);
    }
    starterCoinLab->Set(starterAward.AwardCoinNum);
    starterPriceLab->Set(starterAward.Price);
}

void BuyCoinsPopup::ShowEffects(bool shown) const {
    coinEffect->SetActive(shown);
    sparkleEffect->SetActive(shown);
}

void BuyCoinsPopup::switchView() const {
    ScrollView->SetActive(true);
    // The box shows while the stored mark is 0; the 1 that stands for a bought pack hides it.
    starterBox->SetActive(isStarter <= 0);
}

void BuyCoinsPopup::AskStore(const Product& product, const Callback<>& onBought) {
    if (std::exchange(awaitingStore, true)) return;
    // Callback and id are captured by value, because the store answers after this call has
    // returned and its reference parameters may be gone.
    const auto onAnswer = [this, onBought, id = product.id](PurchaseResult result) {
        // Must be cleared before onBought: the starter pack's grant ends in OnCloseButtonPressed,
        // which returns at once while the flag is set, and the shop would stay open.
        awaitingStore = false;
        if (result != PurchaseResult::Bought) return;
        // Grant first, then finish, so a purchase is not marked as done before its goods are
        // given.
        onBought();
        UnfinishedPurchases::Finish(id);
    };
    Purchases().Buy(product, {*this, onAnswer});
}

void BuyCoinsPopup::BuyStarTerPack() {
    const std::vector<ItemModel> items = ShopGoods::GiveStarterPack();
    // Keeps the member in step with the purchase, so a later switchView hides the box without
    // reading the store again.
    isStarter = 1;
    ShowPurchaseChest(starterAward.AwardCoinNum, items);
    OnCloseButtonPressed();
}

void BuyCoinsPopup::OnBuyButtonPressed(int numCoins) { Player().AddCoins(numCoins); }

void BuyCoinsPopup::FlyEffect(int coinNum) const { buyCoinsWidget->AddCoinEffectCall(coinNum); }

void BuyCoinsPopup::OnCoinsChanged(int /*numCoins*/) const {
    // Plays on the row last set as current. A balance change before a row has been set shows no
    // particles.
    if (currentPurchasableItem) currentPurchasableItem->PlayCoinParticles();
}

void BuyCoinsPopup::OnCloseButtonPressed() {
    if (awaitingStore) return;
    // Scheduled before the close, so the effects stay visible for the first third of a second of
    // it.
    After(kEffectsLingerSeconds, [this] { ShowEffects(false); });
    Close("DX_BuyCoinsPopup_Close");
}

}  // namespace orbwright
