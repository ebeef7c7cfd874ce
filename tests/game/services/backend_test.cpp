// The backend client against a real HTTP server on loopback.
#include <httplib.h>

#include <future>

#include "engine/core/log.h"
#include "services/backend/backend_events.h"
#include "services/backend/user_model.h"
#include "services/network.h"
#include "services_test.h"

namespace orbwright {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs the game against an HTTP server in the same process and checks which requests arrive, in
// what form, and what a reply may do to the client. Server answers on its own threads and keeps
// the requests under a mutex until the test takes them. Use writes the server's address into the
// configuration, which has to happen before the launch. The session from this reply comes back as
// a header of later reports, so SessionOfAReport shows whether a login was accepted.
constexpr const char* kWelcome = R"({"code":0,"reason":"ok","data":{"userid":7,"sessionid":"s3cret"}})";

// Keeps every request, and gives each path the same answer.
class Server {
public:
    // An aggregate, so a test names just what differs from a good answer, as in {kWelcome, 400}.
    struct Answer {
        std::string body = kWelcome;
        int status = 200;
        // Of the login alone.
        std::chrono::milliseconds delay{0};
    };

    // Port 0 takes a free one. A test that restarts its server passes the old port, because the
    // running game knows that address alone.
    explicit Server(Answer answer, int wantedPort = 0) {
        // The handler is copied for POST and GET and may run on several threads, so it holds a
        // shared future; a plain one could not be copied.
        const auto serve = [this, answer, closed = closing.get_future().share()](const httplib::Request& request,
                                                                                 httplib::Response& response) {
            // Kept before the delay, so that a login the client gives up on is still on record.
            Keep(request);
            // A sleep that the destructor can cut short by fulfilling the promise.
            if (request.path == "/account/login") closed.wait_for(answer.delay);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        };
        // A connection that is kept open would hold the server's end up.
        http.set_keep_alive_max_count(1);
        http.Post(".*", serve).Get(".*", serve);
        // Binding before the thread starts makes the port known to Address at once. A wanted port
        // that is taken becomes -1 and so the error below.
        port = wantedPort == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error("no port to listen on");
        // Listening blocks until stop is called, hence the thread of its own.
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    // The order matters: first a delayed login is released, then the server stops, and then the
    // thread can be joined. Joining before the stop would wait forever.
    ~Server() {
        closing.set_value();
        http.stop();
        listener.join();
    }

    std::string Address() const { return fmt::format("http://{}:{}", kHost, port); }

    // Those since the last call.
    std::vector<httplib::Request> TakeRequests() {
        const std::scoped_lock lock(mutex);
        // Taking and emptying under one lock loses no request that arrives in between.
        return std::exchange(requests, {});
    }

    int port = 0;

private:
    static constexpr const char* kHost = "127.0.0.1";

    void Keep(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
    }

    // The promise, the mutex and the list are used by the handlers, so they stand before the
    // server and are destroyed after it.
    std::promise<void> closing;
    std::mutex mutex;
    std::vector<httplib::Request> requests;
    httplib::Server http;
    std::thread listener;
};

std::vector<std::string> PathsAndBodies(const std::vector<httplib::Request>& requests) {
    std::vector<std::string> lines;
    for (const auto& request : requests) lines.push_back(request.path + " " + request.body);
    return lines;
}

class BackendTest : public ServicesTest {
protected:
    void Use(const Server& server) const {
        // The probe for the network goes to the same server, so no test leaves the machine.
        WriteAsset("config/Services.json", fmt::format(R"({{"backendUrl":"{0}","probeUrl":"{0}"}})", server.Address()));
    }

    // Sends a report, which must be the only one to arrive, and gives the session that it carried.
    std::string SessionOfAReport(Server& server) {
        // Drops what the launch sent, so that the report can be expected alone.
        server.TakeRequests();
        Track(SendRateOpen{});
        Do("wait 0.2");
        const auto requests = server.TakeRequests();
        EXPECT_THAT(PathsAndBodies(requests), ElementsAre("/event/report eventtype=RateUs&eventvalue=opt%2C1"));
        // An absent header reads as an empty string too. If nothing arrived, at() throws and ends
        // the test.
        return requests.at(0).get_header_value("sessionid");
    }
};

TEST_F(BackendTest, LogsInAndReportsTheLaunch) {
    Server server({});
    Use(server);
    // The launch number rises twice in a round: the login carries 1 and the last report 2, so the
    // next login carries 3.
    for (const int launchCount : {1, 3}) {
        LaunchQuietly();
        const auto requests = server.TakeRequests();
        // The reports may overtake each other, so their order is left open; the login is
        // nevertheless expected in front.
        ASSERT_THAT(PathsAndBodies(requests),
                    testing::UnorderedElementsAre(testing::StartsWith("/account/login deviceinfo="),
                                                  "/event/report eventtype=AppOpen&eventvalue=0",
                                                  "/notify/init notifytoken=desktop-no-push",
                                                  "/event/report eventtype=AppOpen&eventvalue=1",
                                                  "/event/report eventtype=LoadingCompelte&eventvalue="));
        const httplib::Request& login = requests.front();
        EXPECT_EQ(login.get_param_value("deviceinfo"),
                  R"({"operatingSystem":"Linux","processorType":"","processorFrequency":0,"processorCount":0,)"
                  R"("systemMemorySize":0,"deviceName":"","deviceModel":"Desktop","graphicsMemorySize":0})");
        EXPECT_EQ(login.get_header_value("deviceid"), game.platform.device.Info().id);
        // No session exists before the login has been answered.
        EXPECT_EQ(login.get_header_value("sessionid"), "");
        EXPECT_EQ(login.get_header_value("launch"), std::to_string(launchCount));
        EXPECT_EQ(requests.back().get_header_value("launch"), std::to_string(launchCount + 1));
        Do("quit");
    }
}

TEST_F(BackendTest, TypedFeedbackArrivesAsItWasTyped) {
    Server server({});
    Use(server);
    LaunchQuietly();
    server.TakeRequests();
    // Backspace removes the exclamation mark and Return adds a line break. The markup and the
    // ampersand must arrive as plain text and not split the form field.
    Do("open FeedbackPopup; tap Input; type Très <b>bien</b> & x=1!; key Backspace; key Return; type Bye");
    Do("tap Send; wait 0.7");
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].path, "/feedback/report");
    EXPECT_EQ(requests[0].get_param_value("content"), "Très <b>bien</b> & x=1\nBye");
}

TEST_F(BackendTest, EveryReportArrivesWithItsBodyAndTheNineHeaders) {
    Server server({});
    Use(server);
    // The stored rewards return as typecount=4 in the ad report below.
    Do("put DeviceId string phone7; put RewardCount int 4");
    LaunchQuietly();
    server.TakeRequests();

    // The pairs hold the base type by value, so an event's path and fields must live in the base
    // to survive the copy. The feedback case shows the encoding: a space becomes %20, a plus %2B,
    // and é its two UTF-8 bytes.
    const std::vector<std::pair<ReportGameEventBase, std::string>> cases{
        {SendPushToken{"a:b"}, "/notify/init notifytoken=a%3Ab"},
        {SendGameStart{"level,7|levelid,7"}, "/bubble/level/report/entry payload=level%2C7%7Clevelid%2C7"},
        {GameOverEnd{"result,2"}, "/bubble/level/report/end payload=result%2C2"},
        {SendShotBubble{"shoote,3"}, "/event/report eventtype=ShotBubble&eventvalue=shoote%2C3"},
        {SendRateClose{}, "/event/report eventtype=RateUs&eventvalue=opt%2C2"},
        {SendRatePressed{5}, "/event/report eventtype=RateUs&eventvalue=opt%2C3"},
        {SendFeedBack{"é &x=1+\r\n"}, "/feedback/report content=%C3%A9%20%26x%3D1%2B%0D%0A"},
        {SendBannerAdsState{},
         "/adshow/report curlevel=0&dailylevel=0&typecount=4&locationcount=0&coin=0&adlocation=1000&adtype=4&type=3"},
    };
    const httplib::Headers headers{{"deviceid", "phone7"},
                                   {"sessionid", "s3cret"},
                                   {"channel", "Google"},
                                   {"gameid", "10"},
                                   {"version", "1.0.9"},
                                   {"gametype", "0"},
                                   {"plan", "2"},
                                   {"launch", "2"},
                                   {"thirdpartyid", R"({"adjust_adid":"","googleads_id":""})"},
                                   {"Content-Type", "application/x-www-form-urlencoded"}};
    for (const auto& [event, expected] : cases) {
        Track(event);
        // One event at a time, so that the request found belongs to it.
        Do("wait 0.1");
        const auto requests = server.TakeRequests();
        ASSERT_THAT(PathsAndBodies(requests), ElementsAre(expected));
        EXPECT_EQ(requests[0].method, "POST");
        // The library adds headers of its own, so these need only be among them.
        EXPECT_THAT(requests[0].headers, testing::IsSupersetOf(headers)) << expected;
    }
}

TEST_F(BackendTest, OneRequestStartsAFrame) {
    LaunchQuietly();
    for (int i = 0; i < 3; ++i) Track(SendRateOpen{});
    // Compared before stepping: none has started after 0 frames, and one more after each step
    // until all three are out.
    for (std::size_t frames = 0; frames <= 3; ++frames, game.Step()) EXPECT_EQ(Events("request").size(), frames);
}

TEST_F(BackendTest, ABadLoginReplyCostsOnlyTheSession) {
    // In the raw strings the escapes reach the JSON parser, which turns them into real control
    // characters. A line break inside the session would end the header line and start a "plan"
    // header. The last two replies try the limits of depth and length; the long one is valid JSON
    // followed by 100,000 spaces.
    const std::vector<std::pair<const char*, Server::Answer>> cases{
        {"refused", {R"({"code":3,"data":{"userid":7,"sessionid":"s3cret"}})"}},
        {"an error status", {kWelcome, 400}},
        {"not JSON", {"<html>s3cret</html>"}},
        {"no data", {R"({"code":0})"}},
        {"a wrong type", {R"({"code":0,"data":{"sessionid":["s3cret"]}})"}},
        {"a smuggled header", {R"({"code":0,"data":{"sessionid":"s3cret\r\nplan: 9"}})"}},
        {"a null character", {R"({"code":0,"data":{"sessionid":"s3cret\u0000"}})"}},
        {"nested without end", {std::string(30'000, '[') + std::string(30'000, ']')}},
        {"far too long", {kWelcome + std::string(100'000, ' ')}},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        Server server(answer);
        Use(server);
        LaunchQuietly();
        // The report itself must still arrive, without a session.
        EXPECT_EQ(SessionOfAReport(server), "");
        Do("quit");
    }
}

TEST_F(BackendTest, TheSessionIsNeitherLoggedNorStored) {
    // Besides the good reply, two that are turned down, since an error message could quote what it
    // rejects.
    for (const char* reply : {kWelcome, R"({"code":0,"data":{"sessionid":"s3cret\n"}})", R"({"data":"s3cret"})"}) {
        const Server server({reply});
        Use(server);
        // The most talkative level, so that a leak in a debug message would show too.
        SetLogLevel(LogLevel::Debug);
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(LaunchQuietly());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("s3cret")));
        EXPECT_THAT(Do("quit; store").Dump(), Not(HasSubstr("s3cret")));
    }
}

TEST_F(BackendTest, ALoginSlowerThanSixSecondsIsGivenUp) {
    // One second beyond the limit; the rest of the delay ends early when the server closes.
    Server server({.delay = 7s});
    Use(server);
    LaunchQuietly();
    EXPECT_EQ(SessionOfAReport(server), "");
}

TEST_F(BackendTest, WhatADeadServerMissedIsNotSentAgain) {
    std::optional<Server> server(std::in_place, Server::Answer{});
    // Saved before the reset, because the new server must come up at the address the game already
    // uses.
    const int port = server->port;
    Use(*server);
    LaunchQuietly();
    server.reset();
    Track(SendFeedBack{"lost"});
    Do("wait 0.2");

    server.emplace(Server::Answer{}, port);
    Do("wait 70");
    // Neither the lost feedback nor a new login arrives within 70 s.
    EXPECT_THAT(PathsAndBodies(server->TakeRequests()), testing::IsEmpty());
    // The session from before the outage is still in use.
    EXPECT_EQ(SessionOfAReport(*server), "s3cret");
}

TEST_F(BackendTest, TheProbeAnswersOnceWhetherThePageCame) {
    for (const auto& [status, reached] : {std::pair{200, true}, {404, false}}) {
        const Server server({"", status});
        Use(server);
        LaunchQuietly();
        std::vector<bool> answers;
        Owner().Start(NetWorkTool::PingGoogle({Owner(), [&](bool answer) { answers.push_back(answer); }}));
        Do("wait 4; quit");
        // An error status counts as not reached, and either way exactly one answer is given.
        EXPECT_THAT(answers, ElementsAre(reached));
    }
}

TEST_F(BackendTest, ThePlanFollowsTheDeviceIdAndIsKept) {
    using enum DevicePlan;
    // The ids differ in their last character alone. The empty id has none and still gets a plan,
    // and the last id ends in a character of two UTF-8 bytes.
    for (const auto& [id, plan] : {std::pair{"x7", PlanB}, {"xa", PlanB}, {"xb", PlanA}, {"", PlanA}, {"xâ", PlanB}})
        EXPECT_EQ(UserModel::GetDevicePlan(id), plan) << id;

    // The id xa would get PlanB, but the plan stored at the first launch for xb stays.
    Do("put DeviceId string xb; launch; quit; put DeviceId string xa; launch");
    EXPECT_EQ(Stored("DevicePlan"), "1");
}

}  // namespace
}  // namespace orbwright
