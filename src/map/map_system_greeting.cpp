// The greeting that follows the map's shows: a chain of popups, each of which leads to the next when it closes.
#include "engine/engine.h"
#include "features/gold_pig/gold_pig_popups.h"
#include "features/sign_in/signin_pop.h"
#include "features/spin_wheel/spin_ui.h"
#include "framework/profile/player_model.h"
#include "framework/stored/daily_records.h"
#include "map/free_coin_popup.h"
#include "map/level_screen.h"
#include "map/main_ui_right.h"
#include "map/map_surroundings.h"
#include "map/map_system.h"
#include "services/offers/package_popups.h"

namespace orbwright {
namespace {

constexpr float kGreetingDelay = 0.3F;

bool IsNewcomerReminderLevel(int level) {
    // Compared before subtracting, so that a garbled level far below zero cannot overflow.
    if (level < GameplayConstants::NewcomerPackagePop) return false;
    return (level - GameplayConstants::NewcomerPackagePop) % GameplayConstants::NewcomerPackageShowInterval == 0;
}

}  // namespace

void MapSystem::OnFucusCurLevelOpenStartGamePopUp(bool isFocus, bool isDurtimeFocus) {
    if (isFocus) {
        OnFucusByLevelNum(Player().NextLevel.Value(), isDurtimeFocus);
    } else {
        TryRefreshLevel();
    }
    OpenStartGameDurTime.Stop();
    OpenStartGameDurTime = After((isFocus ? tempTime : 0) + kGreetingDelay, [this] {
        OnOpenOrClosClickEventsystem(true);
        CloseHintHands();
        openUI = false;
        NewCommerPop();
    });
}

void MapSystem::NewCommerPop() {
    NewcomerOffer::StartIfDue();
    const int next = Player().NextLevel.Value();
    const bool isFirstShow = next == GameplayConstants::NewcomerPackageUnlock &&
                             !Player().IsBuyNewcomerPackage.Value() &&
                             Store().GetInt(GameplayConstants::NewcomerPackagePopInt) == 0;
    const bool isReminder = IsNewcomerReminderLevel(next) && NewcomerOffer::IsOpen();
    if (!isFirstShow && !isReminder) return FreeCoinPop();
    if (isFirstShow) Store().SetInt(GameplayConstants::NewcomerPackagePopInt, 1);
    openUI = true;
    const auto popup = hub->screen->OpenPopup<NewcomerPackagePopup>(NewcomerPackagePopup::kName);
    popup->CloseCall = {*hub, [this] { FreeCoinPop(); }};
}

void MapSystem::FreeCoinPop() {
    if (Player().NextLevel.Value() <= GameplayConstants::freeCoinsUnlock ||
        Store().GetInt(GameplayConstants::freeCoinsPop) != 0 || PlayerPrefsTool::GetCurrentDayData().IsGot)
        return SignPop();
    Store().SetInt(GameplayConstants::freeCoinsPop, 1);
    openUI = true;
    hub->screen->OpenPopup<FreeCoinPopup>("Popups/FreeCoinPopup")->OnCloseAction = {*hub, [this] { SignPop(); }};
}

// The calendar may be open already from the app's start; then the chain goes on when that one closes.
void MapSystem::SignPop() {
    constexpr int kSignInLevel = 18;
    // A calendar that the app's start opened, and that is still open, holds the greeting up even once signed.
    const bool isOpen = static_cast<bool>(SigninPop::OpenOn(*hub->screen));
    if (!isOpen && (Player().NextLevel.Value() < kSignInLevel || !SigninPop::IsDue())) return SpinPop();
    openUI = true;
    SigninPop::OpenOrJoin(*hub->screen, {*hub, [this] { SpinPop(); }});
}

// The wheel's panel ends the greeting: nothing follows it.
void MapSystem::SpinPop() {
    const Ref<SpinUI> spinUI = hub->screen->SpinEntry()->Get<SpinUI>();
    if (Player().NextLevel.Value() <= GameplayConstants::spinUnlock ||
        Store().GetInt(GameplayConstants::spinPop) != 0 || !spinUI || !spinUI->IsLive())
        return StartGamePop();
    Store().SetInt(GameplayConstants::spinPop, 1);
    openUI = true;
    spinUI->OnOpenClick();
}

void MapSystem::StartGamePop() const {
    if (openUI || hub->screen->isCityHand()) return;
    // The pig takes the level-start popup's place once, whether or not it can open.
    if (std::exchange(Player().needPopGoldPig, false)) {
        const auto& open = hub->screen->CurrentPopups();
        const bool pigOpen =
            std::ranges::any_of(open, [](const Ref<Popup>& popup) { return popup.Is<GoldPigOpenPopUp>(); });
        if (!pigOpen && Self().IsActive()) hub->screen->Offers()->OnClickGoldPig();
        return;
    }
    hub->screen->OpenLevelStart(Player().NextLevel.Value());
}

}  // namespace orbwright
