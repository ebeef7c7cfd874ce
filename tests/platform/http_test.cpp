// Requests over real sockets. The test plays the server between frames, on the game's own thread, so a frame that
// waited for the peer would get no answer and its request would time out.
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "engine/core/errors.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Bounds one RunUntil. Ask gives its request twice as long, so a test that is stuck ends by
// RunUntil's exception and not by a time-out reply from the client.
constexpr int kPatienceSeconds = 60;

// A loopback port that takes one connection and never blocks.
class Peer {
public:
    Peer() {
        // No port is given, so the kernel picks a free one, and getsockname reads it back for the
        // host.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() {
        if (connection >= 0) close(connection);
        close(listener);
    }

    // Until then connections are refused.
    void Listen() const { listen(listener, 1); }

    void Receive() {
        // Until a client connects, accept4 fails at once and connection stays -1. The recv below
        // then fails too, which ends the loop without counting as a hang-up.
        if (connection < 0) connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        std::array<char, 4096> buffer{};
        ssize_t size = 0;
        while ((size = recv(connection, buffer.data(), buffer.size(), 0)) > 0) heard.append(buffer.data(), size);
        // Zero means that the client closed its side in order. With nothing to read yet, recv
        // gives -1.
        if (size == 0) wasHungUpOn = true;
    }

    // The client may have closed already, and without MSG_NOSIGNAL the write would then kill the
    // test with SIGPIPE.
    void Say(std::string_view bytes) const { send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Closes the sending side only: the client sees the end of the reply, while Receive can still
    // hear it hang up.
    void HangUp() const { shutdown(connection, SHUT_WR); }

    std::string host;
    std::string heard;
    bool wasHungUpOn = false;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
};

std::string Response(std::string_view body, int status = 200) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

class HttpTest : public EngineTest {
protected:
    // Keeps a proxy named in the environment from getting the requests meant for the loopback
    // peer.
    HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

    // Unlike Step, this does not wait for the requests in flight.
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->RunFrame(platform::ScriptedPlatform::kStep);
            peer->Receive();
        }
    }

    // Looks at the condition first, so one that already holds runs no frame. The throw ends the
    // whole test, where a fatal assertion would only leave this helper.
    void RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
        for (; !condition(); usleep(200)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never came to that");
            RunFrames(1);
        }
    }

    HttpClient::RequestId Send(const HttpRequest& request) {
        // Lets one test send several requests, while the handler still notices a second answer to
        // the latest.
        reply.reset();
        return Http().Send(request, {*owner, [this](const HttpReply& answer) {
                                         EXPECT_FALSE(reply) << "answered twice";
                                         reply = answer;
                                     }});
    }

    // Sends to a new peer, which has heard the request's head when this returns.
    HttpClient::RequestId Ask(HttpRequest request = {}) {
        // Replaces the peer, which closes the old sockets and starts again with an empty heard and
        // wasHungUpOn false.
        peer.emplace().Listen();
        request.host = peer->host;
        request.timeoutSeconds = 2 * kPatienceSeconds;
        const auto id = Send(request);
        RunUntil([this] { return peer->heard.find("\r\n\r\n") != std::string::npos; });
        return id;
    }

    HttpReply AwaitReply() {
        RunUntil([this] { return reply.has_value(); });
        // Two frames more, so that a second answer would reach the handler's check before the test
        // goes on.
        RunFrames(2);
        return *reply;
    }

    std::optional<Peer> peer{std::in_place};
    std::optional<Scope> owner{std::in_place};
    std::optional<HttpReply> reply;
};

TEST_F(HttpTest, AFormKeepsItsOrderAndEmptyHeadersAreSent) {
    Ask({.method = HttpRequest::Method::FormPost,
         .path = "/user/login",
         .headers = {{"token", ""}, {"version", "1.0"}},
         .form = {{"zebra", "a&b=c d+é"}, {"apple", ""}, {"zebra", "last"}}});
    // Ask returns once the head is heard, and the body may come later.
    RunUntil([&] { return peer->heard.ends_with("last"); });
    EXPECT_THAT(peer->heard, StartsWith("POST /user/login HTTP/1.1\r\n"));
    EXPECT_THAT(peer->heard, HasSubstr("\r\ntoken:\r\nversion: 1.0\r\n"));
    EXPECT_THAT(peer->heard, HasSubstr("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    // Both zebra pairs stay, in their places. The é is two bytes in UTF-8 and so becomes %C3%A9.
    EXPECT_THAT(peer->heard, EndsWith("\r\n\r\nzebra=a%26b%3Dc%20d%2B%C3%A9&apple=&zebra=last"));

    peer->Say(Response("welcome"));
    EXPECT_TRUE(AwaitReply().Succeeded());
    EXPECT_EQ(reply->body, "welcome");
}

TEST_F(HttpTest, FramesGoOnWhileASlowPeerAnswersByteByByte) {
    Ask({.path = "/ping"});
    EXPECT_THAT(peer->heard, StartsWith("GET /ping HTTP/1.1\r\n"));
    for (const char byte : Response("pong")) {
        RunFrames(10);
        // Checked before each byte, the last included, so a reply given before the announced
        // length is complete fails here.
        ASSERT_FALSE(reply);
        peer->Say({&byte, 1});
    }
    EXPECT_TRUE(AwaitReply().Succeeded());
    EXPECT_EQ(reply->body, "pong");
}

TEST_F(HttpTest, TheTimeOutCoversTheWholeRequest) {
    // The second round catches a time-out that starts afresh whenever bytes arrive.
    for (const bool keepsTalking : {false, true}) {
        peer.emplace().Listen();
        Send({.host = peer->host, .timeoutSeconds = 0.3F});
        bool hasBegun = false;
        RunUntil([&] {
            if (keepsTalking && !peer->heard.empty())
                peer->Say(std::exchange(hasBegun, true) ? "." : "HTTP/1.1 200 OK\r\n\r\n");
            return reply.has_value();
        });
        EXPECT_THAT(reply->error, HasSubstr("Timeout")) << keepsTalking;
    }
}

TEST_F(HttpTest, OnlyAWholeReplyWithinTheBoundSucceeds) {
    constexpr std::size_t kBound = 100;
    // A body of 100 bytes passes and one of 101 fails, with a Content-Length or without. An
    // interim 100 response is no reply by itself: followed by a 204 it succeeds, alone it fails.
    // The 503 arrives whole and fails by its status.
    const std::vector<std::pair<std::string, bool>> cases{
        {Response(std::string(kBound, 'x')), true},
        {Response(std::string(kBound + 1, 'x')), false},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(kBound + 1, 'x'), false},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", true},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nTrailer: 1\r\n\r\n", true},
        {Response("sorry", 503), false},
        {"", false},
        {"\x16\x03\xff no protocol at all\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Le", false},
        {"HTTP/1.1 100 Continue\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false},
    };
    for (const auto& [bytes, succeeds] : cases) {
        SCOPED_TRACE(bytes);
        Ask({.largestReply = kBound});
        peer->Say(bytes);
        // Ends the bodies that have no length, and makes the cut ones fail now instead of at the
        // time-out.
        peer->HangUp();
        EXPECT_EQ(AwaitReply().Succeeded(), succeeds);
        EXPECT_LE(reply->body.size(), kBound);
    }
}

TEST_F(HttpTest, WhatCannotBeSentFailsOnALaterFrame) {
    const Peer dead;
    peer->Listen();
    extraAssets.Write("secret", "not for the web");
    // In turn: a port that refuses, no host at all, a scheme that would read a local file, and a
    // header value whose line break would add a second header.
    const std::vector<HttpRequest> requests{
        {.host = dead.host},
        {.path = "/no/host"},
        {.host = "file://" + extraAssets.Path(), .path = "/secret"},
        {.host = peer->host, .headers = {{"token", "a\r\nForged: yes"}}},
    };
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.host);
        Send(request);
        // Even a request that is hopeless from the start must not call its handler from within
        // Send.
        EXPECT_FALSE(reply);
        EXPECT_NE(AwaitReply().error, "");
    }
    EXPECT_EQ(peer->heard, "");
}

TEST_F(HttpTest, ARequestThatIsCancelledOrLosesItsOwnerHangsUpAndNeverAnswers) {
    // Ask returns with the request's head already heard, so the cancel meets a request under way.
    Http().Cancel(Ask());
    RunUntil([&] { return peer->wasHungUpOn; });
    EXPECT_FALSE(reply);

    Ask();
    owner.reset();
    RunUntil([&] { return peer->wasHungUpOn; });
    EXPECT_FALSE(reply);
}

TEST_F(HttpTest, AHandlerMayCancelSendAndFail) {
    // Captured by reference, because the first handler is made before the second request has its
    // id.
    HttpClient::RequestId second = 0;
    Http().Send({}, {*owner, [&](const HttpReply&) {
                         Http().Cancel(second);
                         Send({});
                         throw Fault("a slip");
                     }});
    second = Http().Send({}, {*owner, [](const HttpReply&) { ADD_FAILURE() << "it was cancelled"; }});
    RunFrames(1);
    // The request sent from within the handler is not answered in the same frame, but in the next.
    EXPECT_FALSE(reply);
    // Taking the fault also keeps TearDown from failing the test over it.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("a slip")));
    RunFrames(1);
    EXPECT_TRUE(reply);
}

}  // namespace
}  // namespace orbwright
