// Offers more shots when the last one is gone: for coins, for an ad or in a gift bag. Each press of close shows what
// else would be lost, and the last gives the level up.
#pragma once

#include <deque>

#include "engine/core/device/purchases.h"
#include "framework/popups/popup.h"

namespace orbwright {

class GameLogic;
class GameScreen;
struct GameWin;
struct LevelInfo;

class OutOfBubblesPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void SetInfo(GameScreen& screen, const LevelInfo& levelInfo, GameLogic& logic);

    // Continues for coins.
    void OnBuyButtonPressed();
    // Continues for an ad.
    void OnQuitButtonPressed();
    // Grants the gift bag, and continues.
    void BuySucceed();
    void ClosePop();
    void HaveNetWork() const;
    static void OnGiftBag();

    void HandleEvent(const GameWin& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLevelGoals(const LevelInfo& levelInfo);
    void SetHoodGoals(int levelNumber);
    void BuyGiftBag();
    void ContinueForFree();
    void SlideTo(const Ref<Object>& next);
    void GiveUp();

    Ref<GameScreen> gameScreen;
    Ref<GameLogic> gameLogic;
    // The panel on the screen, and those still to come.
    Ref<Object> curGo;
    std::deque<Ref<Object>> GoQueue;

    Ref<Text> numBubblesText;
    Ref<Text> priceText;
    Ref<Object> watchBtn;
    Ref<Object> giftBag;
    Ref<Text> giftPriceText;
    Product giftProduct;
    bool awaitingStore = false;

    // The goal panel and its marks.
    Ref<Object> levelNode;
    Ref<Object> clearAll;
    Ref<Object> collectCandy;
    Ref<Object> collectGems;
    Ref<Object> paintColor;

    // The loss panel and its items.
    Ref<Object> hoodGo;
    Ref<Object> hoodItem;
    Ref<Text> hoodNum;
    // The city book that a win would earn.
    Ref<Object> bookItem;
    Ref<Object> boxItem;

    // Where a panel comes from, stands and goes.
    Ref<Object> start;
    Ref<Object> show;
    Ref<Object> end;
};

}  // namespace orbwright
