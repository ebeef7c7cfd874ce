// What reaches each of the three analytics services.
#include "services/analytics/attribution.h"
#include "services/analytics/report_events.h"
#include "services/analytics/report_manager.h"
#include "services_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using AnalyticsTest = ServicesTest;

// Fires events and launches the game, then compares the text of what Tracking, General and
// Attribution received. SentTo gives an event as its name followed by its parameters in
// alphabetical order, whatever the order in the code. Stored values and configuration are written
// before the launch, and the clock is moved where a rule depends on the day.
TEST_F(AnalyticsTest, EachEventReachesItsOwnServiceOnceWithItsParameters) {
    Do("put num_coins int 340; put level_stars_1 int 3; put level_stars_2 int 2; put FreeCoins_watchtv int 3");
    LaunchQuietly(3);
    Fail_Thanks_Level(7, 1, 20, 1.5F, 2).Track();
    FreeCoins.SaveData("FreeCoins_watchtv").Track();
    Remove_Ad.SaveData("Remove_ad_click_x").Track();
    ReportManager::TrackGeneral("level_start", "level", 7);
    AttributionEventBase::Milestone("Level", 15).Track();

    EXPECT_THAT(SentTo("Tracking"),
                ElementsAre("Fail_Thanks_Level buy_step=1 duration=1.5 fail_type=2 id=7 make_step=20",
                            "FreeCoins click=0 double_award=0 watchtv=4", "Remove_Ad click_ok=0 click_x=1"));
    EXPECT_THAT(SentTo("General"), ElementsAre("level_start level=7"));
    EXPECT_THAT(SentTo("Attribution"), ElementsAre("Level_15 Level=15"));
    const Json player = Json::Parse(R"({"live":5,"coin":340,"buy_coin":0,"use_duration":0,"request_table_screen":0,
        "table_screen_end":0,"stimulate_num":0,"level_num":2,"client_version":"1.0.6","arpu":0})",
                                    "player");
    EXPECT_EQ(Do("events")["events"].Items().at(0)["user"].Dump(), player.Dump());
}

TEST_F(AnalyticsTest, OnlyTheFirstLaunchRegistersAndADayCountsOnce) {
    const auto launchAfter = [this](std::string_view commands) {
        // Reading the events first clears what the previous launch left, so that the list below
        // belongs to this launch alone.
        Do(fmt::format("{}; events; launch; quit", commands));
        Strings sent = SentTo("Tracking");
        // Loading an ad at launch is tracked too and would blur the comparison.
        std::erase_if(sent, [](const std::string& event) { return event.starts_with("Interstitial_"); });
        return sent;
    };
    EXPECT_THAT(
        launchAfter("clock 2024-03-06T10:00:00 frozen"),
        ElementsAre("Device_Activate device_activate_time=2024-03-06T10:00:00",
                    "Register user_id=" + game.platform.device.Info().id, "Login first_login=true login_days=1"));
    // Late on the same day the count stays at 1; two minutes later, past midnight, it becomes 2.
    EXPECT_THAT(launchAfter("clock 2024-03-06T23:59:00"), ElementsAre("Login first_login=false login_days=1"));
    EXPECT_THAT(launchAfter("clock 2024-03-07T00:01:00"), ElementsAre("Login first_login=false login_days=2"));
    // A date that cannot be read counts as another day, so the count goes on to 3 and does not
    // start again.
    EXPECT_THAT(launchAfter("put last_login_time string ?"), ElementsAre("Login first_login=false login_days=3"));
}

TEST_F(AnalyticsTest, RetentionIsReportedOnceOnTheDayAfterTheInstallation) {
    LaunchQuietly();
    TrackNextDay();
    EXPECT_THAT(SentTo("Attribution"), IsEmpty());
    Do("clock 2024-03-07T00:01:00");
    // The second call on the same day must add nothing.
    TrackNextDay();
    TrackNextDay();
    EXPECT_THAT(SentTo("Attribution"), ElementsAre("Day1Retention"));
}

TEST_F(AnalyticsTest, WithoutPlayServicesOnlyGeneralEventsAndPushAreOff) {
    // Read at launch, so it has to be written before.
    WriteAsset("config/Services.json", R"({"playServices": false})");
    LaunchIntoHub();
    Do("tap OnBuyButtonPressed; wait 0.5");
    // Tracking and the login to the backend go on without Play services; the push token, which a
    // normal launch sends to /notify/init, does not.
    EXPECT_THAT(SentTo("Tracking"), Contains("Click_Buy_Coin"));
    EXPECT_THAT(SentTo("General"), IsEmpty());
    EXPECT_THAT(EventNames("request"), testing::AllOf(Contains("/account/login"), Not(Contains("/notify/init"))));
}

}  // namespace
}  // namespace orbwright
