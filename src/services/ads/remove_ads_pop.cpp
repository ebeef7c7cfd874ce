/*
 * Runs the offer to remove ads: it records which button was pressed, leads to the shop on OK, and
 * stores the player's wish not to be asked again today. SetHookSetState is called for each showing
 * and decides whether that wish can be expressed.
 */
#include "services/ads/remove_ads_pop.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "services/analytics/report_events.h"
#include "services/shop/buy_coins_popup.h"

namespace orbwright {

void RemoveAdsPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("m_OkBtn", m_OkBtn);
    fields.Required("m_ColseBtn", m_ColseBtn);
    fields.Required("m_skinTaggle", m_skinTaggle);
}

void RemoveAdsPop::OnCreate() {
    Popup::OnCreate();
    m_OkBtn->onClick.Connect(*this, [this] { OnClickOk(); });
    m_ColseBtn->onClick.Connect(*this, [this] { OnClickClose(); });
}

bool RemoveAdsPop::isSameDay(std::string_view key) {
    const int second = Store().GetInt(key);
    // Zero means that nothing has been stored yet.
    return second != 0 && TimeHelper::DayOfSecond(second) == TimeHelper::GetTimeDay();
}

void RemoveAdsPop::SetHookSetState() const {
    // Read before the stamp is written, or the first showing would already count as seen.
    const bool seenToday = isSameDay(GameplayConstants::REMOVE_ADS_HOOK_KEY);
    if (!seenToday) Store().SetInt(GameplayConstants::REMOVE_ADS_HOOK_KEY, TimeHelper::GetTimeSecond());
    m_skinTaggle->Self().SetActive(seenToday);
}

void RemoveAdsPop::OnClickOk() {
    RecordAnswer(GameplayConstants::click_ok);
    BuyCoinsPopup::Open();
    Close();
}

void RemoveAdsPop::OnClickClose() {
    RecordAnswer(GameplayConstants::click_x);
    Close();
}

void RemoveAdsPop::RecordAnswer(std::string_view counterKey) const {
    Remove_Ad.SaveData(counterKey).Track();
    // Applies to both buttons, so a ticked toggle also counts on the way to the shop.
    if (m_skinTaggle->IsOn()) Player().SkipRemoveAdsTime.SetValue(DateUtil::NowText());
}

}  // namespace orbwright
