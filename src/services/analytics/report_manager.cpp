/*
 * Passes events to two analytics sinks. A tracked event goes through ReportManager to
 * TrackingAnalyticsBind, which adds a fresh snapshot of the player's figures; general events go
 * out without it, and only where play services are available. Init describes the service first,
 * then tracks the events of a registering login, and then the login itself, which also updates the
 * stored count of login days.
 */
#include "services/analytics/report_manager.h"

#include "engine/core/device/analytics.h"
#include "engine/core/device/device_services.h"
#include "framework/dates.h"
#include "framework/device_tools.h"
#include "framework/profile/player_model.h"
#include "framework/scenes/start_game_screen.h"
#include "services/analytics/report_events.h"
#include "services/backend/user_model.h"
#include "services/service_settings.h"

namespace orbwright {
namespace {

constexpr int kBundleVersionCode = 28;

// What the service is told about the player with every event.
JsonText DynamicProp() {
    const PlayerModel& player = Player();
    // level_num is one less than the next level: 12 when NextLevel is 13.
    return JsonText::Object({{"live", player.GetStarCount()},
                             {"coin", player.GetCoins()},
                             {"buy_coin", player.GetBuyCoinTimes()},
                             {"use_duration", 0},
                             {"request_table_screen", player.ScreenRequestTimesSum.Value()},
                             {"table_screen_end", player.GetTableScreenTimes()},
                             {"stimulate_num", player.StimulateTimes.Value()},
                             {"level_num", SaturatingAdd(player.NextLevel.Value(), -1)},
                             {"client_version", "1.0.6"},
                             {"arpu", player.Arpu()}});
}

}  // namespace

void TrackingAnalyticsBind::Init() {
    // Only whether an app id is set goes into this description, not the id.
    Analytics().Describe(AnalyticsSink::Tracking, "configuration",
                         JsonText::Object({{"server", Services().trackingUrl},
                                           {"hasAppId", !Services().trackingAppId.empty()},
                                           {"utcOffset", WallClock().UtcOffset()},
                                           {"shareIdWithAttribution", true},
                                           {"automaticEvents", std::vector{"install", "start", "end"}}}));
    Analytics().Describe(AnalyticsSink::Tracking, "fixed",
                         JsonText::Object({{"project_id", AppConfig::GameID},
                                           {"bundle_version_code", kBundleVersionCode},
                                           {"channel", AppConfig::Channel}}));
    // Activation and registration are tracked only for a registering login. Returning here does
    // not skip the login event, which ReportManager::Init sends afterwards.
    if (!GlobalVariable::Instance().IsRegisterLogin) return;
    Device_Activate(WallClock().Now().Format()).Track();
    Register(Device().Info().id).Track();
}

void TrackingAnalyticsBind::Login() {
    PlayerModel& player = Player();
    // Counts days with a login, not days in a row: logins on Monday, twice on Wednesday and on
    // Friday give 1, 2, 2 and 3.
    if (player.LastLoginTime.Value().empty()) {
        player.LoginDay.SetValue(1);
    } else if (!DateUtil::IsToday(player.LastLoginTime.Value())) {
        player.LoginDay.Add(1);
    }
    // Must follow the check above: written earlier, the time would always be today's and the count
    // would never rise.
    player.LastLoginTime.SetValue(DateUtil::NowText());
    // The qualifier is needed: plain Login would mean this function and not the event.
    orbwright::Login(player.LoginDay.Value(), GlobalVariable::Instance().IsRegisterLogin).Track();
}

void ReportManager::Init() {
    TrackingAnalyticsBind::Init();
    Login();
}

void ReportManager::Login() { TrackingAnalyticsBind::Login(); }

void ReportManager::Track(std::string_view event, const JsonText& parameters) {
    TrackingAnalyticsBind::Track(event, parameters);
}

void TrackingAnalyticsBind::Track(std::string_view event, const JsonText& parameters) {
    // The snapshot is taken here, so it shows the player when the event is tracked, not when it
    // was built.
    Analytics().Track(AnalyticsSink::Tracking, event, parameters, DynamicProp());
}

void ReportManager::TrackGeneral(std::string_view event, const JsonText& parameters) {
    if (AndroidUility::IsPlayServicesAvailable()) Analytics().Track(AnalyticsSink::General, event, parameters);
}

void ReportManager::TrackGeneral(std::string_view event, std::string_view parameter, const JsonText& value) {
    TrackGeneral(event, JsonText::Object({{parameter, value}}));
}

void ReportManager::SetGeneralUserProperty(std::string_view name, std::string_view value) {
    if (AndroidUility::IsPlayServicesAvailable())
        Analytics().Describe(AnalyticsSink::General, "user", JsonText::Object({{name, value}}));
}

}  // namespace orbwright
