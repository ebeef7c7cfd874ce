// Reports each ad, and what it earned, to the backend.
#pragma once

#include <map>

#include "engine/core/device/ads.h"
#include "framework/stored/property.h"
#include "services/backend/web_manager.h"

namespace orbwright {

class AdManager : public Singleton<AdManager> {
public:
    void OnSingletonInit() { mAdCount = InitLocationCount(); }

    void ShowRewardAd(AdLocation location, bool canPlay, bool playSucc);
    static void ShowIntel(bool canPlay);
    void ShowBanner() const;
    // An impression whose revenue is not known is not reported.
    void OnRewardedAdRevenuePaidEvent(const std::optional<AdInfo>& info) const;
    static void OnIntelAdRevenuePaidEvent(const std::optional<AdInfo>& info);
    static void OnBannerAdRevenuePaidEvent(const std::optional<AdInfo>& info);
    // Picks the format's handler.
    void OnAdRevenuePaidEvent(AdFormat format, const std::optional<AdInfo>& info) const;

private:
    friend class SingletonCreator;
    AdManager();

    void RewardReport(ADEventType type, std::string extra1 = {}) const;
    static void IntelReport(ADEventType type, std::string extra1 = {});
    static void BannerReport(ADEventType type, std::string extra1);
    static std::map<AdLocation, int> InitLocationCount();
    void AddLocalCount(AdLocation location);

    // The rewarded ads that were watched to the end: by placement, and in all.
    std::map<AdLocation, int> mAdCount;
    PlayerPrefsIntProperty mRewardCount;
    AdLocation mRewardLocation = AdLocation::Unknown;
};

}  // namespace orbwright
