/*
 * Builds the requests to the backend and reads the login's reply. Each request goes through Post,
 * which adds the headers that identify the device and session and hands it to the WebProxy queue.
 * A good login reply stores the session in UserModel, from where later headers take it; until then
 * the session header is empty.
 */
#include "services/backend/web_manager.h"

#include <cctype>

#include "framework/stored/daily_records.h"
#include "services/backend/user_model.h"

namespace orbwright {
namespace {

struct LoginResult {
    int userid = 0;
    std::string sessionid;
};

// The envelope of the login's reply.
struct WebResult {
    int code = 0;
    LoginResult data;

    void Read(const Json& json) {
        json.Read("code", code);
        json["data"].Read("userid", data.userid);
        json["data"].Read("sessionid", data.sessionid);
    }
};

// It goes into a header of every later request.
bool IsSafeSessionId(std::string_view id) {
    constexpr std::size_t kLongest = 1024;
    // A control character such as a line break would split the header. The letters are unsigned
    // because iscntrl is undefined for most negative values.
    return id.size() <= kLongest &&
           std::ranges::none_of(id, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

}  // namespace

// Init also clears the proxy's queue, so this must run before anything is posted; Post sees to
// that by making the instance first.
WebManager::WebManager() { WebProxy::Instance()->Init(AppConfig::OuterServerHost()); }

void WebManager::OnGuestLogin() {
    Post("/account/login", {{"deviceinfo", GetSaveDeviceInfoJson()}}, {scope, OnLoginParseJsonData});
}

void WebManager::OnLoginParseJsonData(const std::string& reply) {
    const auto result = JsonUtils::FormJson<WebResult>(reply);
    // A reply that cannot be parsed, carries a code other than 0 or has an unfit session id leaves
    // the session and user as they were.
    if (!result || result->code != 0 || !IsSafeSessionId(result->data.sessionid)) return;
    UserModel::Instance()->SessionId = result->data.sessionid;
    UserModel::Instance()->UserId = result->data.userid;
}

void WebManager::OnWebAdReportEvent(const WebAdReport& report) {
    WebVariables form;
    form.InputInt("curlevel", report.CurLevel);
    form.InputInt("dailylevel", report.DailyLevel);
    form.InputInt("typecount", report.TypeCount);
    form.InputInt("locationcount", report.LocationCount);
    form.InputInt("coin", report.Coin);
    // Enums travel as their numbers: RewardAdsWin goes out as 1020.
    form.InputInt("adlocation", static_cast<int>(report.adLocation));
    form.InputInt("adtype", static_cast<int>(report.adType));
    form.InputInt("type", static_cast<int>(report.EventType));
    // Without extra text the field is left out, not sent empty.
    if (!report.Extra1.empty()) form.InputString("extra1", report.Extra1);
    Post("/adshow/report", std::move(form.mInputs));
}

void WebManager::Post(std::string path, HttpFields form, Callback<const std::string&> callback) {
    const Ref<WebProxy> proxy = WebProxy::Instance();
    // Making the instance points the proxy at the backend. While the game quits there is no proxy.
    if (proxy && Instance() != nullptr)
        proxy->Post({std::move(path), std::move(callback), {std::move(form), GetCookies()}});
}

HttpFields WebManager::GetCookies() {
    const UserModel& user = *UserModel::Instance();
    return {{"deviceid", user.DeviceId.Value()},
            {"sessionid", user.SessionId},
            {"channel", std::string(AppConfig::Channel)},
            {"gameid", std::to_string(AppConfig::GameID)},
            {"version", std::string(AppConfig::ClientVersion)},
            {"gametype", std::to_string(AppConfig::GameType)},
            {"plan", std::to_string(user.Plan.Value())},
            {"launch", std::to_string(user.LaunchTimes.Value())},
            {"thirdpartyid", GetThirdIdJson()}};
}

std::string WebManager::GetThirdIdJson() {
    return JsonText::Object({{"adjust_adid", ""}, {"googleads_id", UserModel::Instance()->AdID}}).Dump();
}

}  // namespace orbwright
