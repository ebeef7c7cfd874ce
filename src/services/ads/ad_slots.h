// One slot for each ad format. A slot keeps an ad loaded and passes the service's notices on; it has no policy.
#pragma once

#include "engine/core/device/ads.h"
#include "engine/scene/component.h"

namespace orbwright {

class AdSlot : public Component {
public:
    Callback<const std::optional<AdInfo>&> OnAdRevenuePaidEvent;

protected:
    explicit AdSlot(AdFormat adFormat) : format(adFormat) {}

    void Subscribe();
    virtual void OnNotice(const AdNotice& notice) = 0;
    bool ShowIfReady(std::string_view whenNotReady) const;
    // After 2, 4, ... 64 seconds.
    void RetryLater(std::function<void()> load);

    AdFormat format;
    int retryAttempt = 0;
};

class BannerAdSlot : public AdSlot {
public:
    BannerAdSlot() : AdSlot(AdFormat::Banner) {}

    void InitializeBannerAds();
    // Only once one has loaded.
    void Show();
    void Close();

    Callback<> OnLoadComplete;

private:
    void OnNotice(const AdNotice& notice) override;

    bool m_haveShow = false;
    bool m_loadComplete = false;
};

class InterstitialAdSlot : public AdSlot {
public:
    InterstitialAdSlot() : AdSlot(AdFormat::Interstitial) {}

    void InitializeInterstitialAds();
    void LoadInterstitial() const;
    bool CanShow() const { return Ads().IsReady(format); }
    bool Show() const { return ShowIfReady("Inter ads not ready"); }

    // Set after a Show that returned true. Runs once, when the ad has closed or failed to display.
    Callback<> HideCallBack;
    Callback<> StartLoadCallBack;
    Callback<bool> LoadCallBack;
    Callback<const AdError&> OnLoadFailedEvent;

private:
    void OnNotice(const AdNotice& notice) override;
};

class RewardedAdSlot : public AdSlot {
public:
    RewardedAdSlot() : AdSlot(AdFormat::Rewarded) {}

    void InitializeRewardedAds();
    void LoadRewardedAd() const;
    bool Show() const { return ShowIfReady("Rewarded ads not ready"); }

    // Set after a Show that returned true. Runs once; false means that the reward was earned.
    Callback<bool> HideCallBack;

private:
    void OnNotice(const AdNotice& notice) override;
};

// Starts the service, and then the three slots on its object.
class AdServiceStarter : public Component {
public:
    void Init(Callback<> completed);

    bool initFinished = false;
    bool hasInitIntel = false;
};

}  // namespace orbwright
