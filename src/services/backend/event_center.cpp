/*
 * Stands between the game's event bus and the backend managers. HandleEvent opens the variant and
 * overload resolution picks the Route for the type inside, so a new kind of event does not compile
 * until it has a Route of its own. OnStart logs in, counts the launch and begins to pass on ad
 * revenue.
 */
#include "services/backend/event_center.h"

#include "services/backend/ad_manager.h"
#include "services/backend/user_model.h"

namespace orbwright {
namespace {

void Route(const SendPushToken& event) { WebManager::OnReportPushToken(event.token); }
void Route(const SendLoadingCompelte& event) { WebManager::OnReportEvent("LoadingCompelte", event.eventBody); }
void Route(const SendGameStart& event) { WebManager::OnReportLevelEntry(event.eventBody); }
void Route(const GameOverEnd& event) { WebManager::OnReportLevelEnd(event.eventBody); }
void Route(const SendShotBubble& event) { WebManager::OnReportEvent("ShotBubble", event.eventBody); }
void Route(const SendAppOpen& event) { WebManager::OnReportEvent("AppOpen", event.eventBody); }
void Route(const SendFeedBack& event) { WebManager::OnReportFeedBack(event.eventBody); }
void Route(const SendRewardAdsState& event) {
    AdManager::Instance()->ShowRewardAd(AdLocation::RewardAdsWin, event.canPlay, event.playSucc);
}
void Route(const SendIntelAdsState& event) { AdManager::ShowIntel(event.playSucc); }
void Route(const SendBannerAdsState&) { AdManager::Instance()->ShowBanner(); }
// The three rating events share one type and differ only in the option number.
void Route(const SendRateOpen&) { WebManager::OnReportEvent("RateUs", "opt,1"); }
void Route(const SendRateClose&) { WebManager::OnReportEvent("RateUs", "opt,2"); }
void Route(const SendRatePressed&) { WebManager::OnReportEvent("RateUs", "opt,3"); }
// Does nothing, but the visit needs an overload for every alternative.
void Route(const SendRewardOpen&) {}

}  // namespace

void QuentyEventCenter::HandleEvent(const BubbleDotEvent& event) {
    std::visit([](const auto& data) { Route(data); }, event.sendData);
}

void QuentyEventCenter::OnStart() {
    UserModel& user = *UserModel::Instance();
    user.AdID.clear();
    // The headers are read when the login is posted, so it carries the launch count from before
    // the next line raises it: if creating UserModel made it 1, the login sends 1 and later
    // requests send 2.
    WebManager::Instance()->OnGuestLogin();
    user.LaunchTimes.SetValue(SaturatingAdd(user.LaunchTimes.Value(), 1));
    Ads().onNotice.Connect(*this, [](const AdNotice& notice) {
        if (notice.kind == AdNotice::Kind::RevenuePaid)
            AdManager::Instance()->OnAdRevenuePaidEvent(notice.format, notice.info);
    });
}

void QuentyEventCenter::OnFocus(bool focused) {
    if (focused) Track(SendAppOpen{"0"});
}

}  // namespace orbwright
