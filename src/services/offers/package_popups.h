// The popups that sell a package of coins and items in the hub.
#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "framework/popups/popup.h"
#include "services/offers/package_offers.h"

namespace orbwright {

class UIItemIcon;
struct ItemModel;
struct PurchaseItem;

class PackagePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    virtual void OnClickClose() = 0;
    // The grant, once the store has answered that the package is bought.
    virtual void BuySucc() = 0;
    virtual void GiveRewards() const;

protected:
    explicit PackagePopup(const PurchaseItem& package) : m_StoreDataItem(package) {}

    void OnStart() override;
    virtual void OnClickBuy();
    // Has the hub open a chest with what was bought.
    void ShowAward() const;

private:
    std::span<const ItemModel> RewardLines() const;

    const PurchaseItem& m_StoreDataItem;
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

    NewcomerPackagePopup();
    void Bind(Fields& fields) override;

    void OnClickClose() override;
    void BuySucc() override;
    void GiveRewards() const override;
    // Tells the player when there is none.
    bool HaveNetWork() const;

    // Does not run after a purchase.
    Callback<> CloseCall;

private:
    void OnClickBuy() override;

    Ref<Object> Effect;
};

class WeekendPackagePopup : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/WeekendPackagePopup";

    WeekendPackagePopup();
    void Bind(Fields& fields) override;

    void OnClickClose() override;
    void BuySucc() override;
    static bool IsOpenWeekendPackage() { return WeekendOffer::IsOpen(); }

    // Runs when it closes, bought or not.
    Callback<> EndedCall;

protected:
    void OnStart() override;

private:
    Ref<Text> m_DayText;
};

}  // namespace orbwright
