// The backend's login and its six reports. Only the login's reply is read.
#pragma once

#include "engine/core/enum_names.h"
#include "services/backend/web_proxy.h"

namespace orbwright {

// The backend gets these as numbers, counted from 0: Reward is 1 and Banner 4. Add new ones at the
// end, or the numbers of the others shift.
enum class AdType { Unknown, Reward, Interstitial, Open, Banner, Nature };
// Sent as numbers too: Display is 2 and Revenue 5.
enum class ADEventType { Unknown, RewardBtn, Display, Show, NoAd, Revenue };
enum class AdLocation { Unknown = 0, Banner = 1000, WinInterstitials = 1010, RewardAdsWin = 1020 };
// AdManager stores its tallies under these names, so a new placement must be listed here as well.
NAME_ENUM(AdLocation, Unknown, Banner, WinInterstitials, RewardAdsWin)

struct WebAdReport {
    // AdManager sets fields by name, and C++ wants such initialisers in the order of declaration,
    // so moving a field can break that code. Numbers left out are sent as 0.
    int TypeCount = 0;
    int LocationCount = 0;
    AdType adType = AdType::Unknown;
    AdLocation adLocation = AdLocation::Unknown;
    ADEventType EventType = ADEventType::Unknown;
    std::string Extra1;
    int CurLevel = 0;
    int DailyLevel = 0;
    int Coin = 0;
};

class WebManager : public Singleton<WebManager> {
public:
    // Not static like the reports, since its callback needs the scope of this object.
    void OnGuestLogin();
    static void OnReportPushToken(std::string token) { Post("/notify/init", {{"notifytoken", std::move(token)}}); }
    static void OnReportEvent(std::string eventtype, std::string eventvalue) {
        Post("/event/report", {{"eventtype", std::move(eventtype)}, {"eventvalue", std::move(eventvalue)}});
    }
    static void OnReportLevelEntry(std::string payload) {
        Post("/bubble/level/report/entry", {{"payload", std::move(payload)}});
    }
    static void OnReportLevelEnd(std::string payload) {
        Post("/bubble/level/report/end", {{"payload", std::move(payload)}});
    }
    static void OnReportFeedBack(std::string payload) { Post("/feedback/report", {{"content", std::move(payload)}}); }
    static void OnWebAdReportEvent(const WebAdReport& report);

private:
    friend class SingletonCreator;
    WebManager();

    // The headers are those of this moment, not of when the request leaves.
    static void Post(std::string path, HttpFields form, Callback<const std::string&> callback = {});
    static HttpFields GetCookies();
    static std::string GetThirdIdJson();
    static void OnLoginParseJsonData(const std::string& reply);

    Scope scope;
};

}  // namespace orbwright
