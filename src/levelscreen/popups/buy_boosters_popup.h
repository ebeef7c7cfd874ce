// Sells one pack of a booster for coins inside a level, when the player presses a booster whose stock is empty.
#pragma once

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "level/bubble_types.h"

namespace orbwright {

class InGameBoosterButton;

class BuyBoostersPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void Initialize(PurchasableBoosterBubbleType bubbleType, InGameBoosterButton& button);
    // Closes the popup, and spends the coins or leads to the shop.
    void OnBuyButtonPressed();
    void onClosePop();

    // Any value past the last booster counts as the last.
    static int GetBoosterAmount(PurchasableBoosterBubbleType type);
    static int GetBoosterCost(PurchasableBoosterBubbleType type);
    // Reports the purchase and flies the pack into the bar.
    static void BuySucc(PurchasableBoosterBubbleType type);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void CloseOverLevel();

    std::vector<Sprite> boosterSprites;
    Ref<Image> boosterImage;
    Ref<Text> boosterAmountText;
    Ref<Text> boosterDescriptionText;
    Ref<Text> boosterPriceText;
    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::SuperAim;
    Ref<InGameBoosterButton> boosterButton;
};

}  // namespace orbwright
