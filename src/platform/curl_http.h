// HTTP and HTTPS through libcurl, with certificates verified.
#pragma once

#include <list>
#include <memory>

#include "engine/core/device/http.h"

namespace orbwright::platform {

class CurlHttp : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    RequestId Send(const HttpRequest& request, Callback<const HttpReply&> done) override;
    void Cancel(RequestId id) override;
    void Poll() override;

    // Blocks until every request has ended; their callbacks run at the next Poll.
    void WaitForAll();

private:
    struct Transfer;

    void MakeProgress();

    // Made at the first real request.
    void* multi = nullptr;
    std::list<std::unique_ptr<Transfer>> transfers;
    RequestId lastId = 0;
};

}  // namespace orbwright::platform
