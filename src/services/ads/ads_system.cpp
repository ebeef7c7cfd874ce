/*
 * Decides when an interstitial is due, asks the slots to show ads, and counts and reports what
 * happens. At a level's end PlayPassLevelAds takes the cadence, records whether the ad is
 * postponed, and goes on to PlayAds or answers false. The cadence rests on counters and dates in
 * the player's profile, which PlayAds moves forward, so each request affects when the next ad and
 * the next offer to remove ads are due. Rewarded ads bypass the cadence.
 */
#include "services/ads/ads_system.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/events.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "rules/battle_system.h"
#include "services/ads/ad_slots.h"
#include "services/ads/remove_ads_pop.h"
#include "services/analytics/attribution.h"
#include "services/analytics/report_events.h"
#include "services/analytics/report_manager.h"
#include "services/backend/backend_events.h"
#include "services/network.h"
#include "services/sdk_ctrl.h"

namespace orbwright {
namespace {

// Matches exact counts, so a counter that rises by one reports each milestone once. Five
// interstitials give "Interstitial_5".
void TrackMilestone(std::string_view what, int count) {
    if (count == 3 || count == 5 || count == 7) AttributionEventBase::Milestone(what, count).Track();
}

// Adds up the revenue of all three formats. A notice without details, or with nothing earned,
// changes nothing.
void OnAdRevenuePaid(const std::optional<AdInfo>& info) {
    if (info && info->revenue > 0) Player().SetArpu(Player().Arpu() + info->revenue);
}

void TrackLoadError(const AdError& error) {
    const auto waterfall = error.waterfall.value_or(AdError::Waterfall{});
    Interstitial_LoadedFailedDetails(error.message, waterfall.name, waterfall.testName, waterfall.responses).Track();
}

// Whether the next level is one of those after which an interstitial is due.
bool IsCadenceLevel() {
    // The day of installation and later days have separate settings. On both, the interval depends
    // on how many interstitials were asked for today, and it must not be zero, since it divides
    // below.
    const GameConfiguration& config = Config().game;
    const int level = Player().NextLevel.Value();
    const int today = Player().ScreenRequestTimes.Value();
    if (DateUtil::IsToday(Player().InstallTime.Value())) {
        const int interval = today <= config.requestScreenCenterTimes ? config.requestScreenInterval1Times
                                                                      : config.requestScreenInterval2Times;
        // The first level counts here: from level 10 with an interval of 3, ads fall on 10, 13 and
        // 16.
        return level >= config.requestScreenMinLevel && (level - config.requestScreenMinLevel) % interval == 0;
    }
    const int interval = today <= config.requestScreenMorrowCenterTimes ? config.requestScreenMorrowInterval1Times
                                                                        : config.requestScreenMorrowInterval2Times;
    // Here the first level itself is left out: the same numbers give 13, 16 and 19.
    return level > config.requestScreenMorrowMinLevel && (level - config.requestScreenMorrowMinLevel) % interval == 0;
}

}  // namespace

void AdsSystem::Bind(Fields& fields) {
    fields.Required("starter", starter);
    fields.Required("push", push);
    fields.Required("banner", banner);
    fields.Required("interstitial", interstitial);
    fields.Required("rewarded", rewarded);
}

Ref<AdsSystem> AdsSystem::Instance() { return InstanceSlot<AdsSystem>(); }

void AdsSystem::OnEnable() {
    // A second instance removes itself and leaves the first in place.
    if (Instance()) return Self().Destroy();
    InstanceSlot<AdsSystem>() = this;
}

void AdsSystem::OnDisable() {
    // The check matters when a duplicate is destroyed: it must not clear the slot of the instance
    // that stays.
    if (Instance() == this) InstanceSlot<AdsSystem>() = {};
}

void AdsSystem::Init(Callback<> completed) {
    // A repeated call does nothing, and its callback never runs.
    if (std::exchange(m_isInit, true)) return;
    starter->Init(std::move(completed));
    banner->OnAdRevenuePaidEvent = rewarded->OnAdRevenuePaidEvent =
        interstitial->OnAdRevenuePaidEvent = {*this, OnAdRevenuePaid};
    banner->OnLoadComplete = {*this, [this] { ShowBanner(); }};
    interstitial->StartLoadCallBack = {*this, [] { Interstitial_Load().Track(); }};
    interstitial->LoadCallBack = {
        *this, [](bool loaded) { (loaded ? Interstitial_Loaded : Interstitial_LoadedFailed)().Track(); }};
    interstitial->OnLoadFailedEvent = {*this, TrackLoadError};
    push->Init();
    if (Player().ScreenRequestTime.Value().empty()) Player().ScreenRequestTime.SetValue(DateUtil::NowText());
}

// Reading the cadence can also write: the first call of a new day resets the day's count. The
// pause after a purchase is capped by requestScreenMaxLevel: bought up to level 40 with a cap of
// 30, it ends after level 30.
AdsSystem::Cadence AdsSystem::IsShowRequestScreen() {
    PlayerModel& player = Player();
    // A purchase buys a few levels of peace.
    if (player.NextLevel.Value() <=
        std::min(player.SkipStimulateLastLevel.Value(), Config().game.requestScreenMaxLevel))
        return Cadence::NotNow;
    // Must come before IsCadenceLevel, which would otherwise choose its interval by yesterday's
    // count.
    if (!DateUtil::IsToday(player.ScreenRequestTime.Value())) {
        player.ScreenRequestTimes.SetValue(0);
        player.ScreenRequestTime.SetValue(DateUtil::NowText());
    }
    // Off the cadence, an ad is shown only if an earlier one was postponed.
    if (!IsCadenceLevel()) return player.IsPostponeShowAds.Value() ? Cadence::Show : Cadence::NotNow;
    // Exactly requestScreenBubbleNum shots left is still too few, and the ad is postponed.
    return Battle().SurplusStep > Config().game.requestScreenBubbleNum ? Cadence::Show : Cadence::Postpone;
}

bool AdsSystem::IsHaveAds() const {
    return Config().game.IsUserAbs && IsShowRequestScreen() == Cadence::Show && interstitial->CanShow();
}

void AdsSystem::PlayPassLevelAds(const Callback<bool>& callback) {
    const Cadence cadence = Config().game.IsUserAbs ? IsShowRequestScreen() : Cadence::NotNow;
    // NotNow leaves the flag alone, so a postponed ad stays due through the pause after a
    // purchase. Show clears it before the ad is tried, so an ad that fails to start is not carried
    // over.
    if (cadence != Cadence::NotNow) Player().IsPostponeShowAds.SetValue(cadence == Cadence::Postpone);
    if (cadence == Cadence::Show) {
        PlayAds(callback);
    } else {
        callback(false);
    }
}

// The counters go up before the ad is tried, so they count requests and not ads seen.
void AdsSystem::PlayAds(const Callback<bool>& callback) {
    PlayerModel& player = Player();
    Store().SetString("last_play_ad_time", DateUtil::NowText());
    player.ScreenRequestTimes.Add(1);
    player.ScreenRequestTimesSum.Add(1);
    Table_Screen_Req().Track();
    TrackMilestone("Interstitial", player.ScreenRequestTimesSum.Value());

    const bool started = interstitial->Show();
    Track(SendIntelAdsState{started});
    if (!started) {
        callback(false);
        Table_Screen_Play_End(false).Track();
        return;
    }
    // Set only now that the ad has started, so a failed request leaves no callback behind for a
    // later ad. The callback is copied, because the ad ends long after this method has returned.
    interstitial->HideCallBack = {*this, [callback] {
                                      Table_Screen_Play_End(true).Track();
                                      callback(true);
                                  }};
    player.AddTableScreenTimes();
    Table_Screen_Req_End().Track();
}

void AdsSystem::PlayRewordedAds(const Callback<bool>& callback) {
    Stimulate_Req().Track();
    ReportManager::TrackGeneral("Request_Stimulate");
    if (rewarded->Show()) {
        rewarded->HideCallBack = {*this, [callback](bool notRewarded) {
                                      OnRewardedAdEnded(notRewarded);
                                      callback(notRewarded);
                                  }};
        return;
    }
    // True, since no reward was earned. The caller hears this before the toast or the offline
    // handler.
    callback(true);
    Stimulate_Fail().Track();
    Track(SendRewardAdsState{});
    if (NetWorkTool::HaveNetWork()) {
        EventManager::RaiseEvent(ToastEvent{"Try again later"});
    } else {
        AdsOpenFailCallBack();
    }
}

void AdsSystem::OnRewardedAdEnded(bool notRewarded) {
    Track(SendRewardAdsState{true, !notRewarded});
    if (notRewarded) {
        Stimulate_Fail().Track();
        ReportManager::TrackGeneral("Request_Stimulate_Fail");
        return;
    }
    // Only earned rewards are counted, so the milestone concerns ads that paid out, unlike the
    // interstitial one, which counts requests.
    Player().StimulateTimes.Add(1);
    Stimulate_Suc().Track();
    ReportManager::TrackGeneral("Request_Stimulate_Suc");
    TrackMilestone("RewardedAd", Player().StimulateTimes.Value());
}

void AdsSystem::ShowBanner() const {
    // Also runs when the banner loads. A player below the level then sees none until something
    // calls this again.
    if (Player().NextLevel.Value() < Config().game.SHOW_BANNER_LEVEL) return;
    Track(SendBannerAdsState{});
    banner->Show();
}

void AdsSystem::ClosedBanner() const { banner->Close(); }

// Goes by today's interstitial requests, not by the level. With a minimum of 2 and an interval of
// 3, the offer is due at 2, 5 and 8 requests.
bool AdsSystem::IsRemoveAdsOfferDue() {
    using namespace GameplayConstants;
    if (!Config().game.IsUserAbs || DateUtil::IsToday(Player().SkipRemoveAdsTime.Value())) return false;
    const int today = Player().ScreenRequestTimes.Value();
    return today >= REMOVE_ADS_LEVEL_MIN && (today - REMOVE_ADS_LEVEL_MIN) % REMOVE_ADS_LEVEL_INTERVAL == 0;
}

bool AdsSystem::TryOpenRemovesAdsPop(BaseScreen& screen, const Callback<>& onClosed) {
    if (!IsRemoveAdsOfferDue()) return false;
    // The setup borrows `onClosed`, so it has to run before this method returns. The close handler
    // lives as long as the popup and therefore keeps its own copy.
    screen.OpenPopup<RemoveAdsPop>("Popups/RemoveAdsPop", [&onClosed](RemoveAdsPop& popup) {
        popup.SetHookSetState();
        popup.OnClose.Connect(popup, [onClosed] { onClosed(); });
    });
    return true;
}

void AdsLoadTip::Bind(Fields& fields) { fields.Required("_image", _image); }

void AdsLoadTip::OnEnable() {
    constexpr float kDimAlpha = 120.0F / 255;
    constexpr float kDimSeconds = 0.15F;
    // Starts from clear each time, or a second showing would begin already dimmed. The fade ends
    // at 120 / 255, about 0.47.
    _image->color = initColor;
    TweenFade(*this, _image, kDimAlpha, kDimSeconds);
}

}  // namespace orbwright
