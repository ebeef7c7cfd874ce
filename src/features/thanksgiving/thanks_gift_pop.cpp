/*
 * Sells the gift pack at the price that the wins have unlocked. OnCreate settles the discount once
 * and passes Sell a copy of the pack with the matching store id and price. OnStart then shows the
 * contents, the price at each step and the one button that applies, and BuySucc gives the goods
 * and tells the hub. They all use the stored discount, so a win counted later cannot make them
 * disagree.
 */
#include "features/thanksgiving/thanks_gift_pop.h"

#include "engine/engine.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/events.h"

namespace orbwright {
namespace {

using ThanksRules::kLowestDiscount;
// The order must match buyButtons, priceTexts and the badges, which run 100, 70, 40, 10.
constexpr auto kButtonDiscounts = ThanksRules::kGiftDiscounts;

// A discount that is not in the list falls back to index 0, the full-price button.
std::size_t ButtonFor(int discount) {
    const auto found = std::ranges::find(kButtonDiscounts, discount);
    return found == kButtonDiscounts.end() ? 0 : static_cast<std::size_t>(found - kButtonDiscounts.begin());
}

}  // namespace

void ThanksGiftPop::Bind(Fields& fields) {
    PackagePopup::Bind(fields);
    fields.Required("buyBtn100", buyButtons[0]);
    fields.Required("buyBtn70", buyButtons[1]);
    fields.Required("buyBtn40", buyButtons[2]);
    fields.Required("buyBtn10", buyButtons[3]);
    fields.Required("price100", priceTexts[0]);
    fields.Required("price70", priceTexts[1]);
    fields.Required("price40", priceTexts[2]);
    fields.Required("price10", priceTexts[3]);
    fields.Required("DiscountNum", DiscountNum);
    fields.Required("m_PropList", m_PropList);
    fields.Required("numBg", numBg);
    fields.Required("numBg100", numBg100);
    fields.Required("numBg70", numBg70);
    fields.Required("numBg40", numBg40);
    fields.Required("numBg10", numBg10);
}

// The value is the share of the price still to pay, so 100 means full price. It comes from the
// entry of the last level won; after three wins that is level 3.
int ThanksGiftPop::Discount() const {
    const int won = ThanksRules::LevelsWon();
    if (won == 0) return 100;
    const ThanksLevelData* entry = ThanksRules::Entry(won);
    return entry ? entry->discount : 100;
}

// The pack is sold at the price of the button that shows, which the discount of the moment decides.
void ThanksGiftPop::OnCreate() {
    PackagePopup::OnCreate();
    m_StoreDataItem = Config().game.ThanksgivingGiftBag;
    discount = Discount();
    // Works on a copy because OnStart derives each price from the full one; a price already
    // reduced would be reduced twice.
    PurchaseItem atDiscount = m_StoreDataItem;
    atDiscount.StoreId = ThanksRules::StoreIdAt(m_StoreDataItem.StoreId, discount);
    atDiscount.Price = ThanksRules::PriceAt(m_StoreDataItem.Price, discount);
    Sell(atDiscount);
}

void ThanksGiftPop::OnStart() {
    PackagePopup::OnStart();
    if (const AwardCfg* award = Config().awards.GetAwardCfg(m_StoreDataItem.AwardId)) {
        // Stops at the shorter list, so neither spare texts nor spare items are indexed out of
        // range.
        for (std::size_t i = 0; i < std::min(m_PropList.size(), award->item.size()); ++i)
            m_PropList[i]->Set(fmt::format("x{}", award->item[i].ItemNum));
    }
    for (const Ref<Object>& button : buyButtons) button->SetActive(false);
    for (std::size_t i = 0; i < priceTexts.size(); ++i)
        priceTexts[i]->Set(ThanksRules::PriceAt(m_StoreDataItem.Price, kButtonDiscounts[i]));
    DiscountNum->Set(fmt::format("{}%", discount));
    const std::array badges{numBg100, numBg70, numBg40, numBg10};
    numBg->sprite = badges[ButtonFor(discount)];
    buyButtons[ButtonFor(discount)]->SetActive(true);
}

void ThanksGiftPop::BuySucc() {
    // The goods and the day's record come first, so listeners to the events below find the
    // purchase already stored.
    ThanksRules::GiveGiftBag(m_StoreDataItem, discount);
    ShowAward();
    EventManager::RaiseEvent(BuyThanksgivingGiftBagEvent{});
    // Raised at the lowest price alone, as it makes the gift buttons disappear; after a dearer
    // purchase they stay.
    if (discount == kLowestDiscount) EventManager::RaiseEvent(BuyGiftBagEvent{});
    Close("Close");
}

}  // namespace orbwright
