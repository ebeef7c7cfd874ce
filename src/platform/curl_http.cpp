/*
 * Runs web requests through libcurl's multi interface, so that a frame need not wait for them.
 * Send queues a Transfer, which either fails at once or joins the shared multi handle. Nothing
 * moves until Poll or WaitForAll drives that handle, and only Poll hands out replies. A Transfer
 * stays in the list until a later Poll finds its callback empty, after its reply was delivered or
 * it was cancelled.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/errors.h"

namespace orbwright::platform {
namespace {

// Works byte by byte, so "a b&c" becomes "a%20b%26c" and a letter of two UTF-8 bytes becomes two
// escapes. The cast matters: std::isalnum is undefined for a negative char.
std::string FormEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = std::isalnum(byte) != 0 || letter == '-' || letter == '_' || letter == '.' || letter == '~';
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string FormBody(const HttpFields& form) {
    std::string body;
    // An empty body marks the first field. Even a field with an empty name and value adds "=", so
    // each later one gets its "&".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", FormEncoded(name), FormEncoded(value));
    return body;
}

// A line break within a name or a value would end the header early and begin another. Tabs are
// control characters too and are refused as well.
bool BreaksAHeader(const std::pair<std::string, std::string>& header) {
    return std::ranges::any_of(header.first + header.second,
                               [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

}  // namespace

// One request and its libcurl handles. libcurl keeps its address, so it must not move while in
// flight, hence the unique_ptr in the list. Send fills the first three fields by position, so
// their order matters.
struct CurlHttp::Transfer {
    RequestId id = 0;
    Callback<const HttpReply&> done;
    std::size_t largestReply = 0;
    HttpReply reply;
    bool headIsWhole = false;
    bool ended = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up. A transfer refused by
        // Send has neither handle nor headers, and the two calls below accept null.
        if (easy != nullptr) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void End(std::string error) {
        ended = true;
        reply.error = std::move(error);
    }

    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were given makes libcurl abort the transfer. With a limit of
        // 10 and 8 bytes held, a piece of 2 still fits and a piece of 3 ends it.
        if (transfer.reply.body.size() + size > transfer.largestReply) return 0;
        transfer.reply.body.append(data, size);
        return size;
    }

    // libcurl takes a connection that closes among the headers for a whole reply with no body.
    static std::size_t ReceiveHeader(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(data, size);
        // One transfer can bring several heads, such as an interim 100 before the real one, so
        // each status line starts the check afresh.
        if (line.starts_with("HTTP/")) transfer.headIsWhole = false;
        if (line == "\r\n" || line == "\n") transfer.headIsWhole = true;
        return size;
    }

    void Begin(CURLM* owner, const HttpRequest& request) {
        multi = owner;
        easy = curl_easy_init();
        // libcurl drops "name:" with no value; "name;" is how to send it empty.
        for (const auto& [name, value] : request.headers) {
            headers =
                curl_slist_append(headers, (value.empty() ? name + ';' : fmt::format("{}: {}", name, value)).c_str());
        }
        // A name with no value removes the header that libcurl may add itself to a larger post,
        // and with it the wait for the server's go-ahead.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, (request.host + request.path).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // At least 1, because libcurl takes 0 as no time limit: 0.0004 seconds would otherwise be
        // cut to 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a slow name lookup waits for its thread, and the frame with it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // The body is a temporary that dies with the statement, so libcurl has to copy it.
        if (request.method == HttpRequest::Method::FormPost)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, FormBody(request.form).c_str());
        if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK) End(curl_multi_strerror(code));
    }
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // The transfers go first, since each one takes its handle out of multi as it is destroyed.
    transfers.clear();
    if (multi != nullptr) curl_multi_cleanup(multi);
}

// Does not call done itself. Even a refused request gets its answer from Poll, so the caller has
// the id before the reply arrives.
HttpClient::RequestId CurlHttp::Send(const HttpRequest& request, Callback<const HttpReply&> done) {
    Transfer& transfer =
        *transfers.emplace_back(std::make_unique<Transfer>(++lastId, std::move(done), request.largestReply));
    if (request.host.empty()) {
        transfer.End("no host is set");
    } else if (std::ranges::any_of(request.headers, BreaksAHeader)) {
        transfer.End("a header holds a control character");
    } else {
        if (multi == nullptr) multi = curl_multi_init();
        transfer.Begin(multi, request);
    }
    return transfer.id;
}

void CurlHttp::Cancel(RequestId id) {
    for (const auto& transfer : transfers) {
        // Only empties the callback, and the next Poll removes the transfer. Erasing it here would
        // break Poll's loop when a reply's handler cancels a request.
        if (transfer->id == id) transfer->done = {};
    }
}

void CurlHttp::MakeProgress() {
    if (multi == nullptr) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        long status = 0;
        // Gives back the Transfer that Begin stored with the handle.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->reply.status = static_cast<int>(status);
        CURLcode result = message->data.result;
        if (result == CURLE_OK && !transfer->headIsWhole) result = CURLE_PARTIAL_FILE;
        transfer->End(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
}

void CurlHttp::Poll() {
    if (transfers.empty()) return;
    // Removal happens here, before any callback runs, so the loop below never loses an element
    // under it.
    transfers.remove_if([](const auto& transfer) { return !transfer->done; });
    MakeProgress();
    // What a callback sends is answered on a later frame.
    for (const RequestId newest = lastId; const auto& transfer : transfers) {
        // If lastId is 7 as the loop starts and a handler sends request 8 without a host, 8 has
        // ended already but waits for the next Poll. Otherwise a handler that resends on failure
        // could keep this loop going forever.
        if (transfer->ended && transfer->id <= newest)
            Contain([] { return "the handler of a web reply"; }, [&] { transfer->done.CallOnce(transfer->reply); });
    }
}

// Drives the transfers to their end but delivers nothing; the replies wait for the next Poll.
// Cancelled requests are not waited for. Send creates multi before a transfer can be in flight, so
// it is not null inside the loop.
void CurlHttp::WaitForAll() {
    constexpr int kLongestSleepMs = 50;
    const auto isInFlight = [](const auto& transfer) { return transfer->done && !transfer->ended; };
    while (std::ranges::any_of(transfers, isInFlight)) {
        curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
        MakeProgress();
    }
}

}  // namespace orbwright::platform
