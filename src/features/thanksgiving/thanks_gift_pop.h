// The event's gift pack, sold at the discount that today's wins have reached.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "services/offers/package_popups.h"

namespace orbwright {

class ThanksGiftPop : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/ThanksGiftPop";

    void Bind(Fields& fields) override;

    void OnClickClose() override { Close("Close"); }
    void BuySucc() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int Discount() const;

    // At full price, and at 70, 40 and 10 percent of it.
    std::array<Ref<Object>, 4> buyButtons;
    std::array<Ref<Text>, 4> priceTexts;
    Ref<Text> DiscountNum;
    std::vector<Ref<Text>> m_PropList;
    Ref<Image> numBg;
    Sprite numBg100;
    Sprite numBg70;
    Sprite numBg40;
    Sprite numBg10;
    PurchaseItem m_StoreDataItem;
    int discount = 100;
};

}  // namespace orbwright
