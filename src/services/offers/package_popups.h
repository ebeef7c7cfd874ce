// The popups that sell a package of coins and items in the hub.
#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/motion/routine.h"
#include "framework/config/game_configuration.h"
#include "framework/popups/popup.h"
#include "services/offers/package_offers.h"

namespace orbwright {

class UIItemIcon;
struct LevelAwardCfg;

class PackagePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    virtual void OnClickClose() = 0;
    // The grant, once the store has answered that the package is bought.
    virtual void BuySucc() = 0;
    virtual void GiveRewards() const;

protected:
    // Subclasses call one of these when they are created.
    void Sell(const PurchaseItem& package);
    void Sell(const CoinOffer& offer, std::span<const ItemModel> lines);

    void OnStart() override;
    virtual void OnClickBuy();
    bool IsAwaitingStore() const { return awaitingStore; }
    // Has the hub open a chest with what was bought.
    void ShowAward() const;

private:
    CoinOffer m_StoreDataItem;
    std::span<const ItemModel> rewardLines;
    // What the store's sheet calls the package.
    std::string productTitle;
    Ref<Control> m_ColseBtn;
    Ref<Text> m_CoinCountText;
    Ref<Text> m_CoinOldCountText;
    Ref<Text> priceText;
    std::vector<Ref<UIItemIcon>> itemIcons;
    bool awaitingStore = false;
};

class NewcomerPackagePopup : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/NewcomerPackagePopup";

    void Bind(Fields& fields) override;

    void OnClickClose() override;
    void BuySucc() override;
    void GiveRewards() const override;
    // Tells the player when there is none.
    bool HaveNetWork() const;

    // Does not run after a purchase.
    Callback<> CloseCall;

protected:
    void OnCreate() override;
    void OnClickBuy() override;

private:
    Ref<Object> Effect;
};

class WeekendPackagePopup : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/WeekendPackagePopup";

    void Bind(Fields& fields) override;

    void OnClickClose() override;
    void BuySucc() override;
    static bool IsOpenWeekendPackage() { return WeekendOffer::IsOpen(); }

    // Runs when it closes, bought or not.
    Callback<> EndedCall;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Text> m_DayText;
};

class LevelBagPopup : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/LevelBagPopup";

    void Bind(Fields& fields) override;

    void OnClickClose() override { Close(); }
    void BuySucc() override { BuySucceed(); }
    void BuySucceed();
    // Counts down what is left of today's window, and closes the popup at its end.
    void SetTime();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CountDown(int end);

    const LevelAwardCfg* curData = nullptr;
    Ref<Text> discount;
    std::vector<Ref<Text>> numList;
    Ref<Text> time;
};

}  // namespace orbwright
