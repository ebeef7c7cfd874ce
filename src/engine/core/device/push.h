// Push messaging.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/signal.h"

namespace orbwright::engine {

struct PushMessage {
    std::string sender;
    std::string type;
    std::string data;
};

class PushService {
public:
    virtual ~PushService() = default;

    // Answers whether what the service needs is on the device.
    virtual void CheckDependencies(Callback<bool> available) = 0;
    // Asks for a token, which arrives through onToken, now and whenever it is renewed.
    virtual void Register() = 0;

    Signal<const std::string&> onToken;
    Signal<const PushMessage&> onMessage;
};

PushService& Push();

}  // namespace orbwright::engine
