// The coin shop: one list with the starter pack, the coin packs, and the boosters that are sold for coins.
#pragma once

#include <span>

#include "engine/core/device/purchases.h"
#include "framework/config/game_configuration.h"
#include "framework/popups/popup.h"

namespace orbwright {

class BuyCoinsWidget;
class PurchasableItem;

class BuyCoinsPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // Opens the shop on the current screen, unless it is open already.
    static void Open();

    // Runs `onBought` if the store sells the product. Until it answers, the shop stays open and asks nothing more.
    void AskStore(const Product& product, const Callback<>& onBought);
    // Grants the starter pack, and closes.
    void BuyStarTerPack();
    static void OnBuyButtonPressed(int numCoins);
    void FlyEffect(int coinNum) const;

    void SetCurrentPurchasableItem(const Ref<PurchasableItem>& row) { currentPurchasableItem = row; }
    void OnCoinsChanged(int numCoins) const;
    void switchView() const;
    void OnCloseButtonPressed();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct StarterLine {
        Ref<Text> label;
        Ref<Image> image;
    };

    void ShareLevelCounter();
    void AddRow(const IapItem& item);
    void ShowStarterPack() const;
    void ShowEffects(bool shown) const;

    const GameConfiguration* GameConfig = nullptr;
    // The coin packs, and the rows that are priced in coins.
    Ref<Object> purchasableItems;
    Ref<Object> purchasableItems2;
    Ref<PurchasableItem> currentPurchasableItem;
    Ref<Object> ScrollView;
    Ref<BuyCoinsWidget> buyCoinsWidget;
    Ref<Object> coinEffect;
    Ref<Object> sparkleEffect;
    bool awaitingStore = false;

    StoreDataItem starterAward;
    std::span<const IapItem> starterAwardList;
    int isStarter = 0;
    Ref<Object> starterBox;
    Ref<Text> starterCoinLab;
    Ref<Text> starterPriceLab;
    std::array<StarterLine, 4> starterLines;
};

}  // namespace orbwright
