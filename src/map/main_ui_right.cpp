/*
 * Decides which offer buttons the hub's side column shows, and opens their popups when they are
 * pressed. Creation connects the buttons, listens for purchases and sets timers for the moments
 * when an offer is due to start or end. Enabling redraws the column, opens the weekend popup if it
 * is still due today, and restarts the level bag's countdown. Timers and purchase events lead back
 * to the same refresh methods, which read the offers' state afresh, so no copy of that state has
 * to be kept in step.
 */
#include "map/main_ui_right.h"

#include "engine/engine.h"
#include "features/gold_pig/gold_pig_popups.h"
#include "features/gold_pig/open_gold_pig.h"
#include "framework/config/configuration.h"
#include "framework/events.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "map/level_screen.h"
#include "services/analytics/report_events.h"
#include "services/offers/package_popups.h"

namespace orbwright {
namespace {

// So that the wall clock has surely passed the moment when the timer ends.
constexpr TimeStamp kTimerMarginSeconds = 2;
// From the pig popup's close to what its outcome does.
constexpr float kAfterGoldPigSeconds = 0.12F;

}  // namespace

void LevelBagNode::Bind(Fields& fields) {
    fields.Required("levelBagTime", levelBagTime);
    fields.Handler("OnButtonClick", [] { OnButtonClick(); });
}

void LevelBagNode::OnButtonClick() {
    LogInfo("The level gift bag was pressed.");
    // The node holds no reference to the hub's screen, so it asks for the current one.
    BaseScreen::CurBaseScreen()->OpenPopup(LevelBagPopup::kName);
}

void LevelGiftBag::Bind(Fields& fields) {
    fields.Handler("OnButtonClick", [] { OnButtonClick(); });
}

void LevelGiftBag::OnButtonClick() { LogInfo("The gift bag was pressed."); }

void MainUIRight::Bind(Fields& fields) {
    fields.Required("screen", screen);
    fields.Required("m_NewcomerPackageBtn", m_NewcomerPackageBtn);
    fields.Required("m_NewcomerPackageGo", m_NewcomerPackageGo);
    fields.Required("m_WeekendPackageBtn", m_WeekendPackageBtn);
    fields.Required("m_WeekendPackageGo", m_WeekendPackageGo);
    fields.Required("m_CountDownText", m_CountDownText);
    fields.Required("levelBagNode", levelBagNode);
    fields.Required("GoldPigObj", GoldPigObj);
    fields.Required("GoldPigBtn", GoldPigBtn);
    fields.Required("GoldPigFullTip", GoldPigFullTip);
    fields.Required("GoldPigCoinNumTip", GoldPigCoinNumTip);
    fields.Required("PigCoinNumText", PigCoinNumText);
    fields.Required("openGoldPig", openGoldPig);
}

void MainUIRight::OnCreate() {
    m_NewcomerPackageBtn->onClick.Connect(*this, [this] { OnClickNewcomerPackageBtn(); });
    m_WeekendPackageBtn->onClick.Connect(*this, [this] { OnClickWeekendPackageBtn(); });
    GoldPigBtn->onClick.Connect(*this, [this] { OnClickGoldPig(); });
    EventManager::RegisterListener<BuyNewcomerPackageEvent, BuyWeekendPackageEvent, BuyLevelBagEvent>(*this);
    dayId = TimeHelper::GetTimeDay();

    // Has to come before the IsOpen check, as it may start the very offer whose end is timed
    // there.
    NewcomerOffer::StartIfDue();
    if (NewcomerOffer::IsOpen()) _newcomerPackageTimer = RefreshAfter(NewcomerOffer::SecondsLeft());
    // At most one weekend timer is set: to Monday while the offer runs, or to Saturday if it is
    // unlocked and the weekend has yet to come.
    if (IsOpenWeekendPackage()) {
        _weekendPackageEndTimer = RefreshAfter(DateUtil::DistanceNextMondayStamp());
    } else if (WeekendOffer::IsUnlocked() && !DateUtil::IsWeekend()) {
        _weekendPackageStartTimer = RefreshAfter(DateUtil::DistanceThisSaturdaySed());
    }
}

void MainUIRight::OnEnable() {
    RefreshView();
    // Has to be read before InitUI, which stores today as the day shown and so turns
    // OpenWeekendBag false. The flag is thus false while the popup is still to be dealt with, and
    // becomes true when its EndedCall runs; with no popup due it is true at once.
    TempData().OpenedWeekBag = !OpenWeekendBag();
    InitUI({*this, [] { TempData().OpenedWeekBag = true; }});
    // The exchange clears the flag, so later enables leave UserEnterLevel alone until something
    // sets the flag again.
    if (std::exchange(TempData().FirstStartApp, false)) TempData().UserEnterLevel = Player().NextLevel.Value();
    LevelBag();
}

// Redraws the column a little after the given moment: with 100 seconds left, the timer is set to
// 102.
MainUIRight::Timer MainUIRight::RefreshAfter(TimeStamp seconds) {
    const Timer timer =
        TimerManager::Instance().CreateTimer(static_cast<float>(seconds + kTimerMarginSeconds),
                                             {*this, [this] { RefreshView(); }}, TimerType::RealTime, false);
    timer->Start();
    return timer;
}

bool MainUIRight::ToDayShowed() { return TimeHelper::isSameDay(GameplayConstants::WeekendPackageShowKey); }

void MainUIRight::InitUI(Callback<> EndCall) const {
    if (!OpenWeekendBag()) return;
    // Stored before the popup opens, so enabling the hub again on the same day does not open it
    // twice.
    Store().SetInt(GameplayConstants::WeekendPackageShowKey, TimeHelper::GetTimeDay());
    screen->OpenPopup<WeekendPackagePopup>(WeekendPackagePopup::kName)->EndedCall = std::move(EndCall);
}

void MainUIRight::RefreshView() const {
    RefreshNewcomerButton();
    RefreshWeekendButton();
    RefreshGoldPigButton();
}

void MainUIRight::RefreshNewcomerButton() const { m_NewcomerPackageGo->SetActive(NewcomerOffer::IsOpen()); }

void MainUIRight::RefreshWeekendButton() const {
    m_WeekendPackageGo->SetActive(IsOpenWeekendPackage());
    m_CountDownText->Set(std::string(WeekendOffer::DaysLeftText()));
}

void MainUIRight::RefreshGoldPigButton() const {
    // The comparison is strict: with an unlock level of 10, the pig appears once the next level is
    // 11.
    const bool shown = Config().game.UnlockGoldPigLevel < Player().NextLevel.Value();
    GoldPigObj->SetActive(shown);
    if (!shown) return;
    const int coins = Player().GetGoldPigTotalCoinNum();
    const bool full = GoldPig::IsFull(coins);
    GoldPigFullTip->SetActive(full);
    GoldPigCoinNumTip->SetActive(!full);
    PigCoinNumText->Set(coins);
}

void MainUIRight::LevelBag() {
    // This runs on each enable and after each bag purchase, so the old countdown is stopped first;
    // otherwise two would write to the same text and hide the same node.
    levelBagCountdown.Stop();
    const bool offered =
        !DateUtil::IsWeekend() && Store().GetInt(LevelBagOffer::BoughtKey(TempData().GetLevelBag().id)) == 0;
    levelBagNode->Self().SetActive(offered);
    if (offered) levelBagCountdown = Start(SetTime());
}

Routine MainUIRight::SetTime() {
    // The window's end follows from the day read in OnCreate, not from the day on which the
    // countdown starts.
    co_await LevelBagOffer::CountDown(levelBagNode->levelBagTime, LevelBagOffer::WindowEnd(dayId));
    levelBagNode->Self().SetActive(false);
}

void MainUIRight::OnClickNewcomerPackageBtn() const {
    Click_Newgift().Track();
    screen->OpenPopup(NewcomerPackagePopup::kName);
}

void MainUIRight::OnClickWeekendPackageBtn() const {
    Click_Weekend_sale().Track();
    screen->OpenPopup(WeekendPackagePopup::kName);
}

void MainUIRight::OnClickGoldPig() {
    if (!GoldPigObj->IsActive()) return;
    // The button is redrawn and the coins are held back at once, while the animation or the
    // level-start popup waits 0.12 seconds. HoldBack and PlayGoldPigAnim get the same amount.
    const auto whenClosed = [this](GoldPigPopUpCloseType type, int coins) {
        RefreshGoldPigButton();
        if (type == GoldPigPopUpCloseType::FlyCoin) openGoldPig->HoldBack(coins);
        After(kAfterGoldPigSeconds, [this, type, coins] {
            switch (type) {
                case GoldPigPopUpCloseType::FlyCoin: openGoldPig->PlayGoldPigAnim(coins); break;
                case GoldPigPopUpCloseType::OpenStartGame:
                    // The hub may have been hidden during the wait, so its state is checked now
                    // and not when the popup closes.
                    if (const auto hub = screen.As<LevelScreen>(); hub && Self().IsActive())
                        hub->OpenLevelStart(Player().NextLevel.Value());
                    break;
                case GoldPigPopUpCloseType::Default: break;
            }
        });
    };
    screen->OpenPopup<GoldPigOpenPopUp>(GoldPigOpenPopUp::kName, [this, whenClosed](GoldPigOpenPopUp& popup) {
        popup.closeCall = {*this, whenClosed};
    });
}

}  // namespace orbwright
