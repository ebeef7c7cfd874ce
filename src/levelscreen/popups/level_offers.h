// The offers around a level: coins on top of coins when the balance runs low, and, for a player who gives up on a
// later level, a package that restarts it with boosters or a temporary booster for an advert.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/device/purchases.h"
#include "services/offers/package_popups.h"

namespace orbwright {

class BaseScreen;
class GameScreen;
struct LevelInfo;

// 1000 coins with 1000 more on top, at most once a day, while the balance is low.
class DontMissPop : public Popup {
public:
    static constexpr std::string_view kName = "Popups/DontMissPop";

    void Bind(Fields& fields) override;

    // Opens the offer on the screen when it is due, and gives whether it did. `then` runs once as it ends, bought or
    // not.
    static bool IsShwoDontMissPop(BaseScreen& screen, Callback<> then);

    void OnClickClose();
    // The grant, once the store has answered that the coins are bought.
    void BuySucc();

    // Run once when the popup ends, then cleared.
    Callback<> OnCloseAction;

protected:
    void OnStart() override;

private:
    void OnClickBuy();

    Ref<Control> m_ColseBtn;
    Ref<Text> m_CoinText;
    Ref<Text> m_GiveCoinText;
    Ref<Text> priceText;
    Product product;
    bool awaitingStore = false;
};

// Coins and items for a player who gives up; buying it plays the level again with the boosters flying in.
class DontGaveUpUI : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/DontGaveUpUI";

    void OnClickClose() override;
    void BuySucc() override;

protected:
    void OnCreate() override;
};

// One temporary booster for the next attempt, for watching an advert.
class StimulatePromptPop : public Popup {
public:
    static constexpr std::string_view kName = "Popups/StimulatePromptPop";

    void Bind(Fields& fields) override;

    void OnClickOk();
    void OnClickClose();

private:
    // Plays the level again, from whichever screen the popup is on.
    void PlayAgain();

    Ref<Control> m_OkBtn;
    Ref<Control> m_ColseBtn;
    bool awaitingAd = false;
};

namespace LevelOffers {

// From level 40 on, a player who gives up is offered one of the two in place of the lose popup.
void GiveUp(GameScreen& screen, const LevelInfo& levelInfo);
// Whether the level-start popup offers a temporary booster for a level that was just lost.
bool OffersTemporaryBooster(int level, const LevelInfo* levelInfo);

}  // namespace LevelOffers

}  // namespace orbwright
