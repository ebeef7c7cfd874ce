// Everything that depends on the device. A port to another one implements these interfaces and nothing else.
#pragma once

#include <functional>
#include <vector>

#include "engine/forward.h"

namespace orbwright::engine {

class AdService;
class AnalyticsService;
class AudioOutput;
class DeviceServices;
class GraphicsDevice;
class HttpClient;
class LocalClock;
class PurchaseService;
class PushService;
class StoreBackend;

struct Platform {
    StoreBackend& store;
    LocalClock& clock;
    AudioOutput& audio;
    HttpClient& http;
    DeviceServices& device;
    AdService& ads;
    PurchaseService& purchases;
    AnalyticsService& analytics;
    PushService& push;
    // Without one nothing is drawn.
    GraphicsDevice* graphics = nullptr;
};

// How an outside service answers on a later frame than the request, never inside it. Lives in Shared<>.
class AnswerQueue {
public:
    void Post(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    // Called by the frame loop.
    void Deliver();

private:
    std::vector<std::function<void()>> answers;
};

}  // namespace orbwright::engine
