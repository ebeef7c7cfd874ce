/*
 * Gives the rest of the game short ways to reach the outside services of the current runtime's
 * platform, and delivers answers that were queued for later.
 */
#include "engine/core/device/platform.h"

#include "engine/core/device/ads.h"
#include "engine/core/device/analytics.h"
#include "engine/core/device/audio.h"
#include "engine/core/device/device_services.h"
#include "engine/core/device/http.h"
#include "engine/core/device/local_clock.h"
#include "engine/core/device/purchases.h"
#include "engine/core/device/push.h"
#include "engine/core/errors.h"
#include "engine/scene/runtime.h"

namespace orbwright::engine {

void AnswerQueue::Deliver() {
    // The queue is emptied before the first answer runs, so an answer queued meanwhile waits for
    // the next Deliver and cannot disturb this loop.
    for (const auto& answer : std::exchange(answers, {})) {
        Contain([] { return "the answer of an outside service"; }, answer);
    }
}

// The current runtime is looked up anew on each call, here and in the functions below.
AdService& Ads() { return Runtime::Current().platform.ads; }
AnalyticsService& Analytics() { return Runtime::Current().platform.analytics; }
AudioOutput& Audio() { return Runtime::Current().platform.audio; }
DeviceServices& Device() { return Runtime::Current().platform.device; }
HttpClient& Http() { return Runtime::Current().platform.http; }
LocalClock& WallClock() { return Runtime::Current().platform.clock; }
PurchaseService& Purchases() { return Runtime::Current().platform.purchases; }
PushService& Push() { return Runtime::Current().platform.push; }

}  // namespace orbwright::engine
