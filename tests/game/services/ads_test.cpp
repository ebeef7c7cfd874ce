// When ads show, what their callers hear, and what is counted and reported of them.
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "rules/battle_system.h"
#include "services/ads/ads_system.h"
#include "services_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs interstitials, rewarded ads and the banner through AdsSystem against a scripted ad service,
// and compares what the callback heard with the ads shown, the analytics events and the backend
// reports. Play is the common path: it empties the event list, starts one ad, waits for its end
// and returns the answers. The "ads" commands decide how the service behaves from then on, and
// Notify injects a notice by hand. Player values, clock and service mode last until they are set
// again, so the order of cases counts.
class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        // The install day and the later days get different numbers, so a value read from the wrong
        // key shifts the expected levels. A test that needs other values writes them before it
        // launches, since the launch reads them.
        WriteAsset("config/GameConfiguration.json", R"({
            "SHOW_BANNER_LEVEL": 200, "requestScreenBubbleNum": 2, "requestScreenMaxLevel": 20,
            "requestScreenMinLevel": 10, "requestScreenCenterTimes": 1,
            "requestScreenInterval1Times": 3, "requestScreenInterval2Times": 5,
            "requestScreenMorrowMinLevel": 8, "requestScreenMorrowCenterTimes": 2,
            "requestScreenMorrowInterval1Times": 4, "requestScreenMorrowInterval2Times": 7})");
    }

    // Asks for an ad, lets it end, and gives all that the callback heard.
    std::vector<bool> Play(void (AdsSystem::*play)(const Callback<bool>&)) {
        ClearEvents();
        heard.clear();
        ((*AdsSystem::Instance()).*play)({Owner(), [this](bool answer) { heard.push_back(answer); }});
        // Covers the ad as well as the reports that follow it, which leave one per frame.
        Do("wait 0.2");
        return heard;
    }

    // Each as "adtype/adlocation type typecount".
    Strings AdReports() const {
        // In these tests adtype 1 goes with rewarded ads, 2 with interstitials and 4 with the
        // banner. For the first two, type 2 opens an attempt and 3 or 4 ends it; type 5 carries
        // revenue.
        Strings reports;
        for (const Json& request : Events("request")) {
            const auto field = [&](const char* name) { return request["fields"][name].As<std::string>(); };
            reports.push_back(
                fmt::format("{}/{} {} {}", field("adtype"), field("adlocation"), field("type"), field("typecount")));
        }
        return reports;
    }

    // The notice carries no ad details; the revenue test emits its own where it needs them.
    void Notify(AdNotice::Kind kind, AdFormat format) { game.platform.ads.onNotice.Emit({kind, format}); }

    // A member and not a local of Play, because an ad may still call back after Play has returned,
    // and a test must be able to see that.
    std::vector<bool> heard;
};

// On the install day ads start at level 10 and come every 3 levels, so 10, 13, 16; with 2 requests
// today, above the limit of 1, every 5, so 10, 15, 20. On a later day counting starts from 8,
// which itself shows none: every 4 levels gives 12, 16, and with 3 requests, above the limit of 2,
// every 7 gives 15, 22.
TEST_F(AdsTest, InterstitialsFollowTheCadence) {
    struct Case {
        const char* what;
        bool onInstallDay;
        int requestsToday;
        // Levels up to this one show no ad, but the pause ends at requestScreenMaxLevel, 20: with
        // 27 stored, level 22 shows one all the same.
        int pausedUntil;
        std::vector<int> levels;
    };
    const std::vector<Case> cases{
        {"the install day", true, 1, 0, {10, 13, 16, 19, 22, 25}},
        {"the install day, after many", true, 2, 0, {10, 15, 20, 25}},
        {"after a purchase", true, 0, 16, {19, 22, 25}},
        {"a purchase pauses only the early levels", true, 0, 27, {22, 25}},
        {"a later day", false, 2, 0, {12, 16, 20, 24}},
        {"a later day, after many", false, 3, 0, {15, 22}},
    };
    Do("ads ok");
    LaunchQuietly();
    // One more than requestScreenBubbleNum, so no win here counts as a close finish, which would
    // postpone the ad and upset the cadence.
    Battle().SurplusStep = 3;
    for (const Case& test : cases) {
        // Nothing turns the clock back, so the cases of a later day have to stay at the end of the
        // list.
        if (!test.onInstallDay) Do("clock 2024-03-07T00:10:00");
        // Dated after the clock has moved, so that the count set below belongs to the current day
        // and is not started afresh.
        Player().ScreenRequestTime.SetValue(DateUtil::NowText());
        Player().SkipStimulateLastLevel.SetValue(test.pausedUntil);
        std::vector<int> shownAt;
        for (int level = 1; level <= 25; ++level) {
            Player().NextLevel.SetValue(level);
            // Set again for every level, because an ad that plays raises the count and could
            // switch to the longer interval halfway.
            Player().ScreenRequestTimes.SetValue(test.requestsToday);
            // Asked before playing, since playing changes the state; the answer must agree with
            // the callback and with whether an ad appeared.
            const bool announced = AdsSystem::Instance()->IsHaveAds();
            EXPECT_THAT(Play(&AdsSystem::PlayPassLevelAds), ElementsAre(announced)) << test.what << level;
            if (EventNames("ad") == Strings{"Interstitial"}) shownAt.push_back(level);
            EXPECT_EQ(Events("ad").empty(), !announced);
        }
        EXPECT_EQ(shownAt, test.levels) << test.what;
    }
}

TEST_F(AdsTest, ACloseFinishPostponesTheInterstitialEvenOverARestart) {
    Do("ads ok");
    LaunchQuietly(10);
    // Two left is still within requestScreenBubbleNum, so the ad due at level 10 is held back.
    Battle().SurplusStep = 2;
    EXPECT_THAT(Play(&AdsSystem::PlayPassLevelAds), ElementsAre(false));
    Do("kill");
    LaunchQuietly(11);
    // Level 11 is not in the cadence of 10, 13, 16. The ad can come only from the postponement,
    // which therefore outlived the kill, and the next call shows that it is used up.
    EXPECT_THAT(Play(&AdsSystem::PlayPassLevelAds), ElementsAre(true));
    EXPECT_THAT(Play(&AdsSystem::PlayPassLevelAds), ElementsAre(false));
}

TEST_F(AdsTest, TheDaysRequestsBringTheOfferAndStartAfreshTomorrow) {
    LaunchQuietly();
    std::vector<int> offeredAfter;
    Strings milestones;
    for (int request = 1; request <= 8; ++request) {
        Play(&AdsSystem::PlayAds);
        if (AdsSystem::IsRemoveAdsOfferDue()) offeredAfter.push_back(request);
        // Play clears the events at its start, so the milestones have to be collected in every
        // round.
        std::ranges::copy(SentTo("Attribution"), std::back_inserter(milestones));
    }
    // The offer comes first after 2 requests and then after every 3 more; the milestones follow
    // their own steps of 3, 5 and 7.
    EXPECT_THAT(offeredAfter, ElementsAre(2, 5, 8));
    EXPECT_THAT(milestones, ElementsAre("Interstitial_3 Interstitial=3", "Interstitial_5 Interstitial=5",
                                        "Interstitial_7 Interstitial=7"));
    // The offer was due after the eighth request, so this date alone silences it.
    Player().SkipRemoveAdsTime.SetValue(DateUtil::NowText());
    EXPECT_FALSE(AdsSystem::IsRemoveAdsOfferDue());

    Do("clock 2024-03-07T00:10:00");
    // This call notices the new day and sets the day's count to 0. No ad is due, so it adds no
    // request of its own, and the lifetime count stays at 8.
    Play(&AdsSystem::PlayPassLevelAds);
    EXPECT_EQ(Stored("screen_request_times"), "0");
    EXPECT_EQ(Stored("table_screen_request_times"), "8");
}

TEST_F(AdsTest, NoInterstitialShowsWhenTheyAreSwitchedOff) {
    WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
    Do("ads ok");
    LaunchQuietly();
    // A postponed ad would otherwise be shown at the next chance, whatever the level; the switch
    // has to win over it.
    Player().IsPostponeShowAds.SetValue(true);
    EXPECT_FALSE(AdsSystem::Instance()->IsHaveAds());
    EXPECT_THAT(Play(&AdsSystem::PlayPassLevelAds), ElementsAre(false));
}

TEST_F(AdsTest, AnIntervalOfZeroIsRefused) {
    for (const char* key : {"requestScreenInterval1Times", "requestScreenInterval2Times",
                            "requestScreenMorrowInterval1Times", "requestScreenMorrowInterval2Times"}) {
        // The doubled braces are literal ones to fmt, so the file holds one key with the value 0.
        // The launch must fail with an error that names the key.
        WriteAsset("config/GameConfiguration.json", fmt::format(R"({{"{}": 0}})", key));
        EXPECT_THAT([this] { Do("launch"); }, testing::ThrowsMessage<CommandError>(testing::HasSubstr(key)));
    }
}

TEST_F(AdsTest, AnInterstitialsCallerGoesOnExactlyOnce) {
    Do("ads ok");
    LaunchQuietly();
    // An ad that fails to display still answers true and is tracked like one that was shown: the
    // caller has to go on either way.
    for (const char* mode : {"ads ok", "ads fail"}) {
        SCOPED_TRACE(mode);
        Do(mode);
        Play(&AdsSystem::PlayAds);
        // The next ad is loaded as soon as this one has ended, which gives the last two events.
        EXPECT_THAT(SentTo("Tracking"),
                    ElementsAre("Table_Screen_Req", "Table_Screen_Req_End", "Table_Screen_Play_End is_ok=true",
                                "Interstitial_Load", "Interstitial_Loaded"));
        EXPECT_THAT(AdReports(), ElementsAre("2/1010 2 0", "2/1010 3 0"));
        // Some networks also close an ad that failed to display.
        Notify(AdNotice::Kind::Hidden, AdFormat::Interstitial);
        EXPECT_THAT(heard, ElementsAre(true));
        // A Hidden notice starts another load; it should finish before the mode changes.
        Do("wait 0.1");
    }
    Do("ads none");
    EXPECT_THAT(Play(&AdsSystem::PlayAds), ElementsAre(false));
    EXPECT_THAT(SentTo("Tracking"), ElementsAre("Table_Screen_Req", "Table_Screen_Play_End is_ok=false"));
    EXPECT_THAT(AdReports(), ElementsAre("2/1010 2 0", "2/1010 4 0"));
    // Two ads were played to an end; the request that found no ad is not counted.
    EXPECT_EQ(Stored("table_screen_times"), "2");
}

TEST_F(AdsTest, TheBannerShowsOnceFromItsLevelOn) {
    Do("ads ok");
    // One level below SHOW_BANNER_LEVEL, which is 200.
    LaunchIntoHub(199);
    AdsSystem::Instance()->ShowBanner();
    EXPECT_THAT(EventNames("ad"), IsEmpty());

    // Lets the reports of the launch leave first, so that they are not taken for the banner's.
    Do("wait 0.2; events");
    Player().NextLevel.SetValue(200);
    AdsSystem::Instance()->ShowBanner();
    AdsSystem::Instance()->ShowBanner();
    // Both the second show and the second close must go without effect, leaving one Banner and one
    // BannerHidden.
    AdsSystem::Instance()->ClosedBanner();
    AdsSystem::Instance()->ClosedBanner();
    Do("wait 0.2");
    EXPECT_THAT(EventNames("ad"), ElementsAre("Banner", "BannerHidden"));
    EXPECT_THAT(AdReports(), ElementsAre("4/1000 3 0", "4/1000 3 0"));

    // One that is asked for too early shows by itself when it has loaded.
    Do("quit; ads none");
    LaunchQuietly(200);
    AdsSystem::Instance()->ShowBanner();
    EXPECT_THAT(EventNames("ad"), IsEmpty());
    Do("ads ok; wait 0.1");
    EXPECT_THAT(EventNames("ad"), ElementsAre("Banner"));
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        // Commands add up over the cases. The network is still off when "ads ok" pays, so an ad
        // that is ready needs no network; the last case has to turn it on again.
        const char* services;
        bool pays;
        Strings general;
        bool toast = false;
        // Runs when there is no ad and no network. Without an ad but online the player sees the
        // toast instead, and an ad that was ready but failed or was skipped brings neither.
        bool offlineAction = false;
    };
    const Strings failed{"Request_Stimulate", "Request_Stimulate_Fail"};
    const std::vector<Case> cases{
        {"ads skip", false, failed},
        {"ads fail", false, failed},
        {"ads fail; network off", false, failed},
        {"ads ok", true, {"Request_Stimulate", "Request_Stimulate_Suc"}},
        {"ads none; network off", false, {"Request_Stimulate"}, false, true},
        {"ads none; network on", false, {"Request_Stimulate"}, true, false},
    };
    Do("ads ok");
    LaunchQuietly();
    int paid = 0;
    bool offlineAction = false;
    AdsSystem::Instance()->AdsOpenFailCallBack = {Owner(), [&] { offlineAction = true; }};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.services);
        Do(test.services);
        // The callback hears the opposite of what one might expect: false means that the reward
        // was earned.
        EXPECT_THAT(Play(&AdsSystem::PlayRewordedAds), ElementsAre(!test.pays));
        EXPECT_THAT(SentTo("Tracking"), ElementsAre("Stimulate_Req", test.pays ? "Stimulate_Suc" : "Stimulate_Fail"));
        EXPECT_EQ(SentTo("General"), test.general);
        // Both reports carry the number of rewards before this ad, so the count goes up after the
        // comparison: the paying case reports 0 and leaves 1.
        EXPECT_THAT(AdReports(), ElementsAre(fmt::format("1/1020 2 {}", paid),
                                             fmt::format("1/1020 {} {}", test.pays ? 3 : 4, paid)));
        EXPECT_THAT(Texts(), Contains("Try again later").Times(test.toast ? 1 : 0));
        // Reading also resets the flag, so that one case cannot answer for the next.
        EXPECT_EQ(std::exchange(offlineAction, false), test.offlineAction);
        paid += test.pays ? 1 : 0;
        EXPECT_EQ(Player().StimulateTimes.Value(), paid);
    }
}

TEST_F(AdsTest, RewardsAreCountedOnFromWhatIsStored) {
    // A stored 4 goes on to 5. Broken text, a list and a number written as a string all start
    // again at 1 instead of stopping the reward.
    for (const auto& [stored, count] :
         {std::pair{R"({"RewardAdsWin":4})", 5}, {"{broken", 1}, {"[4]", 1}, {R"({"RewardAdsWin":"four"})", 1}}) {
        SCOPED_TRACE(stored);
        // Putting 2 back in every round makes each reward the third one, hence the same milestone
        // four times.
        Do(fmt::format("ads ok; put stimulate_times int 2; put AdLocalCount string {}", stored));
        LaunchQuietly();
        Play(&AdsSystem::PlayRewordedAds);
        EXPECT_THAT(SentTo("Attribution"), ElementsAre("RewardedAd_3 RewardedAd=3"));
        EXPECT_EQ(Do("quit; store")["store"]["AdLocalCount"].As<std::string>(),
                  fmt::format(R"({{"RewardAdsWin":{}}})", count));
    }
    // This count is not reset between the rounds, so it holds one for each of the four.
    EXPECT_EQ(Stored("RewardCount"), "4");
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverLater) {
    Do("ads ok");
    LaunchQuietly();
    std::map<AdFormat, std::vector<double>> failures;
    game.platform.ads.onNotice.Connect(Owner(), [&](const AdNotice& notice) {
        if (notice.kind == AdNotice::Kind::LoadFailed) failures[notice.format].push_back(Time().now);
    });
    // The second round shows that a load which succeeds starts the delays afresh.
    for (int round = 0; round < 2; ++round) {
        failures.clear();
        Do("ads none");
        // Hidden makes the system load the next ad, and with "ads none" set before, that load
        // fails at once.
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
            Notify(AdNotice::Kind::Hidden, format);
        // The expected delays add up to 190 s, and another 64 s would follow. So 192 s holds the
        // first failure and seven retries.
        Do("wait 192");
        ASSERT_EQ(failures.size(), 2U);
        for (const auto& [format, times] : failures) {
            std::vector<long> delays;
            for (std::size_t i = 1; i < times.size(); ++i) delays.push_back(std::lround(times[i] - times[i - 1]));
            EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64)) << EnumName(format);
        }
        // Longer than the longest delay of 64 s, so the pending retry is sure to run and succeed.
        Do("ads ok; wait 65");
    }
    // Eight failures in each of the two rounds.
    EXPECT_THAT(SentTo("Tracking"), Contains("Interstitial_LoadedFailed").Times(16));
    EXPECT_THAT(SentTo("Tracking"),
                Contains(testing::StartsWith("Interstitial_LoadedFailedDetails error_info=No ad is available")));
}

TEST_F(AdsTest, RevenueCountsOnlyWhenItIsKnown) {
    Do("ads ok 2.5");
    LaunchQuietly();
    Play(&AdsSystem::PlayAds);
    EXPECT_EQ(Player().Arpu(), 2.5);
    EXPECT_THAT(AdReports(), ElementsAre("2/1010 2 0", "2/1010 3 0", "2/1010 5 0"));
    EXPECT_EQ(Events("request").back()["fields"]["extra1"].As<std::string>(),
              R"({"Network":"Placeholder","Revenue":"2.5","RevenueCode":"USD","Precision":"estimated","AdUnitId":""})");
    EXPECT_THAT(SentTo("Attribution"), Contains(testing::StartsWith("ad_revenue currency=USD")).Times(1));
    EXPECT_THAT(SentTo("Attribution"), Contains("Arpu_004").Times(1));

    const auto payEachFormat = [this](const std::optional<AdInfo>& info) {
        ClearEvents();
        for (const AdFormat format : EnumValues<AdFormat>())
            game.platform.ads.onNotice.Emit({AdNotice::Kind::RevenuePaid, format, info});
        Do("wait 0.2");
    };
    // A notice without details and a negative revenue both mean that the amount is unknown:
    // neither the sum nor any service may take notice.
    for (const auto& unknown : {std::optional<AdInfo>(), std::optional(AdInfo{.revenue = -1})}) {
        payEachFormat(unknown);
        EXPECT_EQ(Player().Arpu(), 2.5);
        EXPECT_THAT(game.platform.events, IsEmpty());
    }
    payEachFormat(AdInfo{.revenue = 0.5});
    // Three formats at 0.5 each on top of 2.5 make 4.
    EXPECT_EQ(Player().Arpu(), 4);
    EXPECT_THAT(AdReports(), ElementsAre("4/1000 5 0", "2/1010 5 0", "1/1020 5 0"));
}

}  // namespace
}  // namespace orbwright
