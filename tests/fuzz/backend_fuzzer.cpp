// What the backend answers, as the game's client reads it: any status and any body. The game logs in or stays without
// a session, and every later request carries headers that it could have sent without a reply. The first line of the
// input is the status; the rest is the body.
#include "app/game_setup.h"
#include "engine/core/device/http.h"
#include "engine/core/log.h"
#include "engine/core/text_parsing.h"
#include "fuzz_bench.h"
#include "services/backend/user_model.h"
#include "services/backend/web_manager.h"

namespace orbwright {
namespace {

constexpr int kFrames = 6;
constexpr std::size_t kLongestHeader = 1024;

// Answers every request with the same reply, on the next frame, as a transport that keeps to the request's limits.
class OneReply : public HttpClient {
public:
    RequestId Send(const HttpRequest& request, Callback<const HttpReply&> done) override {
        sent.push_back(request);
        HttpReply answer = reply;
        if (answer.body.size() > request.largestReply) answer = {.error = "the reply is too long"};
        waiting.emplace_back(std::move(answer), std::move(done));
        return static_cast<RequestId>(sent.size());
    }
    void Cancel(RequestId /*id*/) override {}
    void Poll() override {
        for (auto& [answer, done] : std::exchange(waiting, {})) done(answer);
    }

    HttpReply reply;
    std::vector<HttpRequest> sent;

private:
    std::vector<std::pair<HttpReply, Callback<const HttpReply&>>> waiting;
};

void ExpectSafeHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        const bool isPlain = std::ranges::none_of(value, [](unsigned char letter) { return std::iscntrl(letter); });
        if (!isPlain || value.size() > kLongestHeader)
            fuzz::Unsound(fmt::format("the header {} of {} became {:?}", name, request.path, value));
    }
}

void Exchange(HttpReply reply) {
    platform::ScriptedPlatform scripted;
    OneReply http;
    http.reply = std::move(reply);
    const Platform& platform = scripted.interfaces;
    Platform withReplies{platform.store, platform.clock,     platform.audio,     http,         platform.device,
                         platform.ads,   platform.purchases, platform.analytics, platform.push};
    const auto runtime = MakeRuntime(withReplies, "", 1);
    WebManager::Instance()->OnGuestLogin();
    for (int frame = 0; frame < kFrames; ++frame) runtime->RunFrame(platform::ScriptedPlatform::kStep);
    WebManager::OnReportEvent("AppOpen", "0");
    for (int frame = 0; frame < kFrames; ++frame) runtime->RunFrame(platform::ScriptedPlatform::kStep);
    if (http.sent.size() != 2) fuzz::Unsound(fmt::format("{} requests for a login and a report", http.sent.size()));
    ExpectSafeHeaders(http.sent.back());
    if (runtime->FaultCount() > 0) fuzz::Unsound(fuzz::LastFault());
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    const auto [status, body] = fuzz::FirstLine(fuzz::Text(data, size));
    constexpr int kOk = 200;
    Exchange({.status = ParseInt(status).value_or(kOk), .body = std::string(body)});
    return 0;
}
