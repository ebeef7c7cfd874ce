/*
 * Fills a shop row from its configured item and turns a press on the row into a purchase. Fill
 * keeps a copy of the item, and everything later works from that copy, so it has to run before a
 * press. Rows priced in coins are bought through ShopGoods, and the refusal or success that comes
 * back goes to Announce. A coin pack takes a longer way: BuyFromStore asks the store first, and
 * the callback then enters OnPurchaseButtonPressed to grant it.
 */
#include "services/shop/purchasable_item.h"

#include "engine/engine.h"
#include "engine/render/particles.h"
#include "framework/events.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/item_key.h"
#include "framework/rewards/reward_views.h"
#include "framework/sound/sound_player.h"
#include "services/shop/buy_coins_popup.h"
#include "services/shop/shop_goods.h"

namespace orbwright {
namespace {

using ShopGoods::Kind;
using ShopGoods::Refusal;

// An empty refusal means that the purchase went through. A Refusal added without a text here makes
// `at` throw.
void Announce(std::optional<Refusal> refusal) {
    // In the order of Refusal.
    static constexpr std::array kTips{"Gold not enough !", "Item max!", "Bug: param1 param2 length!",
                                      "Bug: param1 param2 info !"};
    if (!refusal) return SoundPlayer::PlaySoundFx("CoinsPopButton");
    EventManager::RaiseEvent(TipsEvent{kTips.at(static_cast<std::size_t>(*refusal))});
}

}  // namespace

void PurchasableItem::Bind(Fields& fields) {
    // The optional parts differ between templates. Fill tests only the two badges before it uses
    // them, so a bundle's template must hold its contents and price, and any other template the
    // number, the picture and all the price parts.
    fields.Required("coinsParticles", coinsParticles);
    fields.Optional("numCoinsText", numCoinsText);
    fields.Optional("coinsImage", coinsImage);
    fields.Optional("mostPopular", mostPopular);
    fields.Optional("bestValue", bestValue);
    fields.Optional("priceText", priceText);
    fields.Optional("sale", sale);
    fields.Optional("priceText2", priceText2);
    fields.Optional("oldPrice", oldPrice);
    fields.Optional("bundleContents", bundleContents);
    fields.Optional("bundlePriceText", bundlePriceText);
    fields.Handler("OnPurchaseButtonPressed", [this] { OnPurchaseButtonPressed(); });
    fields.Handler("BuyFromStore", [this] { BuyFromStore(); });
}

void PurchasableItem::Fill(const IapItem& item) {
    cachedItem = item;
    if (mostPopular) mostPopular->SetActive(item.MostPopular);
    if (bestValue) bestValue->SetActive(item.BestValue);
    // A bundle leaves here because its param1 and param2 are lists of boosters and counts, which
    // ShowPrice would print as prices.
    if (ShopGoods::KindOf(item) == Kind::Bundle) return ShowBundle();
    numCoinsText->Set(item.NumCoins);
    const auto booster = ShopGoods::BoosterOf(item);
    ShowIcon(*coinsImage, item, booster ? ItemKey::Of(*booster) : ItemKey::kCoins);
    ShowPrice();
}

void PurchasableItem::ShowIcon(Image& image, const IapItem& item, std::string_view itemID) {
    image.sprite = item.iconSprite ? item.iconSprite : TempDataManager::GetItemIcon(itemID);
    image.SetNativeSize();
}

// With param1 "$1.99" and an empty param2 only `priceText` shows. With param2 "$3.99" it hides,
// and `sale` shows both prices.
void PurchasableItem::ShowPrice() const {
    priceText->Set(cachedItem.param1);
    priceText2->Set(cachedItem.param1);
    oldPrice->Set(cachedItem.param2);
    priceText->Self().SetActive(cachedItem.param2.empty());
    sale->SetActive(!cachedItem.param2.empty());
}

void PurchasableItem::ShowBundle() const {
    bundlePriceText->Set(cachedItem.castGold);
    // Malformed lists give no lines, and the row then shows just its price.
    for (const ItemModel& line : ShopGoods::BundleLines(cachedItem))
        Instantiate("Shop/Rows:BundleLine", bundleContents)->Get<UIItemIcon>()->SetView(line);
}

// OnPurchaseButtonPressed takes no payment for a coin pack, so the button of such a row has to be
// wired to this handler.
void PurchasableItem::BuyFromStore() {
    BuyCoinsPopup->AskStore({cachedItem.StoreId, fmt::format("{} coins", cachedItem.NumCoins), cachedItem.param1},
                            {*this, [this] { OnPurchaseButtonPressed(); }});
}

void PurchasableItem::OnPurchaseButtonPressed() {
    BuyCoinsPopup->SetCurrentPurchasableItem(this);
    switch (ShopGoods::KindOf(cachedItem)) {
        case Kind::SingleBooster:
            // For a single booster NumCoins is how many boosters are sold, and castGold is their
            // price. `value` throws if no booster type has the number in the StoreId.
            return TryBuyProp(ItemKey::Of(ShopGoods::BoosterOf(cachedItem).value()), cachedItem.NumCoins);
        case Kind::Bundle: return Announce(ShopGoods::BuyBundle(cachedItem));
        case Kind::TimedUse: return Announce(ShopGoods::BuyTimedUse(cachedItem));
        case Kind::CoinPack:
            BuyCoinsPopup::OnBuyButtonPressed(cachedItem.NumCoins);
            BuyCoinsPopup->FlyEffect(cachedItem.NumCoins);
            // This counts the pack but adds no coins, unlike GiveCoinPack.
            return ShopGoods::RecordCoinPack();
    }
}

// A single booster is bought as a list of one line, so it meets the same cap and price checks as a
// bundle. The price comes from the row, whatever key and count are passed.
void PurchasableItem::TryBuyProp(std::string_view key, int count) const {
    Announce(ShopGoods::BuyBoosters({{std::string(key), count}}, cachedItem.castGold));
}

void PurchasableItem::PlayCoinParticles() const { coinsParticles->Play(); }

}  // namespace orbwright
