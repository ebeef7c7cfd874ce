// Web requests that never hold up a frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace orbwright::engine {

// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, FormPost };

    Method method = Method::Get;
    // "https://example.org". With no host the request fails without touching the network.
    std::string host;
    std::string path;
    HttpFields headers;
    HttpFields form;
    // For the whole request, in real time.
    float timeoutSeconds = 10;
    // A longer reply fails the request.
    std::size_t largestReply = 1 << 20;
};

struct HttpReply {
    int status = 0;
    std::string body;
    // Empty when a complete response arrived.
    std::string error;

    bool Succeeded() const { return error.empty() && status < 400; }
};

class HttpClient {
public:
    using RequestId = int;

    virtual ~HttpClient() = default;

    // The request is dropped when the callback's owner ends.
    virtual RequestId Send(const HttpRequest& request, Callback<const HttpReply&> done) = 0;
    // The callback will not run.
    virtual void Cancel(RequestId id) = 0;
    // Called by the frame loop; runs the callbacks of the requests that have ended.
    virtual void Poll() = 0;
};

HttpClient& Http();

}  // namespace orbwright::engine
