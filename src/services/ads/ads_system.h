// The one way to ask for an ad. It decides when an interstitial is due, and counts and reports every ad.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orbwright {

class AdServiceStarter;
class BannerAdSlot;
class BaseScreen;
class InterstitialAdSlot;
class PushServiceInit;
class RewardedAdSlot;

class AdsSystem : public Component {
public:
    // An interstitial that is due when too few shots are left is postponed to a later level's end.
    enum class Cadence { NotNow, Postpone, Show };

    void Bind(Fields& fields) override;
    static Ref<AdsSystem> Instance();

    void Init(Callback<> completed);

    // The interstitial between levels, if one is due. The callback always comes: true after an ad, false without.
    void PlayPassLevelAds(const Callback<bool>& callback);
    // Whether that call would show one now.
    bool IsHaveAds() const;
    static Cadence IsShowRequestScreen();
    // An interstitial whatever the cadence.
    void PlayAds(const Callback<bool>& callback);
    // Shows nothing, and answers true.
    static void PlayRandomAds(const Callback<bool>& callback) { callback(true); }

    // Mind the sense: FALSE means that the reward was earned, and true that it was not.
    void PlayRewordedAds(const Callback<bool>& callback);

    void ShowBanner() const;
    void ClosedBanner() const;

    // Whether the offer to remove the ads should open at this level's start.
    static bool IsRemoveAdsOfferDue();
    // Opens the offer if it is due, and says whether it did. Only then does `onClosed` run.
    static bool TryOpenRemovesAdsPop(BaseScreen& screen, const Callback<>& onClosed);

    // What to do when a rewarded ad cannot be shown while offline.
    Callback<> AdsOpenFailCallBack;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnRewardedAdEnded(bool notRewarded);

    Ref<AdServiceStarter> starter;
    Ref<PushServiceInit> push;
    Ref<BannerAdSlot> banner;
    Ref<InterstitialAdSlot> interstitial;
    Ref<RewardedAdSlot> rewarded;
    bool m_isInit = false;
};

// Dims the screen while an interstitial is about to start.
class AdsLoadTip : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Image> _image;
    Color initColor = kBlack.WithAlpha(0);
};

}  // namespace orbwright
