/*
 * Turns the ad service's common stream of notices into callbacks for each format. The base slot
 * keeps the notices of its own format, deals with revenue and the retry count, and hands them to
 * the slot's OnNotice. Each slot subscribes before its first load, so that it cannot miss the
 * answer. Interstitial and rewarded slots load again once an ad has ended, or after a growing
 * delay when a load fails; the banner is loaded once. All of this begins when the service reports
 * its start.
 */
#include "services/ads/ad_slots.h"

#include "engine/core/log.h"
#include "services/service_settings.h"

namespace orbwright {

using enum AdNotice::Kind;

void AdSlot::Subscribe() {
    Ads().onNotice.Connect(*this, [this](const AdNotice& notice) {
        if (notice.format != format) return;
        if (notice.kind == RevenuePaid) OnAdRevenuePaidEvent(notice.info);
        if (notice.kind == Loaded) retryAttempt = 0;
        OnNotice(notice);
    });
}

bool AdSlot::ShowIfReady(std::string_view whenNotReady) const {
    if (!Ads().IsReady(format)) {
        LogWarning("{}", whenNotReady);
        return false;
    }
    Ads().Show(format);
    return true;
}

void AdSlot::RetryLater(std::function<void()> load) {
    constexpr int kMostDoublings = 6;
    // Raised before it is used, so the first wait is 1 << 1 = 2 seconds. It stops at 6, which
    // gives 64, until a Loaded notice sets it back to zero.
    retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
    After(static_cast<float>(1 << retryAttempt), std::move(load));
}

void BannerAdSlot::InitializeBannerAds() {
    Subscribe();
    Ads().Load(format, Services().bannerAdUnitId, "MY_BANNER_PLACEMENT");
}

void BannerAdSlot::Show() {
    // The flag is touched only once a banner has loaded, so a call that comes too early does not
    // block a later one.
    if (m_loadComplete && !std::exchange(m_haveShow, true)) Ads().Show(format);
}

void BannerAdSlot::Close() {
    if (std::exchange(m_haveShow, false)) Ads().HideBanner();
}

void BannerAdSlot::OnNotice(const AdNotice& notice) {
    if (notice.kind != Loaded) return;
    // Must be set before the callback, whose handler may call Show at once.
    m_loadComplete = true;
    OnLoadComplete();
}

void InterstitialAdSlot::InitializeInterstitialAds() {
    Subscribe();
    LoadInterstitial();
}

void InterstitialAdSlot::LoadInterstitial() const {
    StartLoadCallBack();
    Ads().Load(format, Services().interstitialAdUnitId, {});
}

void InterstitialAdSlot::OnNotice(const AdNotice& notice) {
    if (notice.kind == Loaded) {
        LoadCallBack(true);
    } else if (notice.kind == LoadFailed) {
        RetryLater([this] { LoadInterstitial(); });
        LoadCallBack(false);
        OnLoadFailedEvent(notice.error);
    } else if (notice.kind == Hidden || notice.kind == DisplayFailed) {
        if (notice.kind == Hidden) LogDebug("HideCallBack");
        // Told before the next load starts. An ad that failed to display ends the same way as one
        // that was closed.
        HideCallBack.CallOnce();
        LoadInterstitial();
    }
}

void RewardedAdSlot::InitializeRewardedAds() {
    Subscribe();
    LoadRewardedAd();
}

void RewardedAdSlot::LoadRewardedAd() const { Ads().Load(format, Services().rewardedAdUnitId, {}); }

void RewardedAdSlot::OnNotice(const AdNotice& notice) {
    if (notice.kind == LoadFailed) {
        RetryLater([this] { LoadRewardedAd(); });
    } else if (notice.kind == RewardReceived) {
        // Uses the callback up, so the Hidden notice that follows finds nothing left to call. A
        // Hidden without a reward before it answers true.
        HideCallBack.CallOnce(false);
    } else if (notice.kind == Hidden || notice.kind == DisplayFailed) {
        HideCallBack.CallOnce(true);
        LoadRewardedAd();
    }
}

void AdServiceStarter::Init(Callback<> completed) {
    Ads().Start(Services().adServiceKey, {*this, [this, completed](const AdStartResult& result) {
                                              initFinished = true;
                                              LogDebug("The ad service started: {}, consent dialog: {}, country: {}",
                                                       result.succeeded, result.consentDialogState, result.countryCode);
                                              Get<BannerAdSlot>()->InitializeBannerAds();
                                              hasInitIntel = true;
                                              Get<InterstitialAdSlot>()->InitializeInterstitialAds();
                                              Get<RewardedAdSlot>()->InitializeRewardedAds();
                                              completed();
                                          }});
}

}  // namespace orbwright
