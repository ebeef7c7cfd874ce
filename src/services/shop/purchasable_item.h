// One row of the coin shop. Its template shows only the parts that its kind has.
#pragma once

#include "engine/scene/component.h"
#include "framework/config/game_configuration.h"

namespace orbwright {

class BuyCoinsPopup;

class PurchasableItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Fill(const IapItem& item);
    // Buys a row that is priced in coins, or grants a coin pack that the store has sold.
    void OnPurchaseButtonPressed();
    void TryBuyProp(std::string_view key, int count) const;
    void PlayCoinParticles() const;

    // The configured picture, or else that of the item with this id.
    static void ShowIcon(Image& image, const IapItem& item, std::string_view itemID);

    Ref<orbwright::BuyCoinsPopup> BuyCoinsPopup;

private:
    void ShowPrice() const;
    void ShowBundle() const;
    void BuyFromStore();

    IapItem cachedItem;
    Ref<Text> numCoinsText;
    Ref<Image> coinsImage;
    Ref<Particles> coinsParticles;
    Ref<Object> mostPopular;
    Ref<Object> bestValue;

    // A row with a former price shows `sale`, which holds both prices, in place of `priceText`.
    Ref<Text> priceText;
    Ref<Object> sale;
    Ref<Text> priceText2;
    Ref<Text> oldPrice;

    Ref<Object> bundleContents;
    Ref<Text> bundlePriceText;
};

}  // namespace orbwright
