#include "platform/desktop_platform.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <random>

#include "engine/core/device/local_clock.h"
#include "engine/core/log.h"
#include "platform/curl_http.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/stand_ins/analytics_file.h"
#include "platform/stand_ins/cards.h"
#include "platform/store/sqlite_store.h"

namespace orbwright::platform {
namespace {

class SystemClock : public LocalClock {
public:
    DateTime Now() const override {
        return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() +
                UtcOffset()};
    }

    int UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return static_cast<int>(local.tm_gmtoff);
    }
};

// The game keeps the id that it is first given, so none is taken from the machine.
std::string RandomDeviceId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

// It always counts as online: the stand-in ads and purchases need no network, and a request that fails is dropped.
class DesktopDevice : public StandInDevice {
public:
    DesktopDevice() : StandInDevice(RandomDeviceId()) {
        info.processorCount = SDL_GetCPUCount();
        info.memoryMegabytes = SDL_GetSystemRAM();
    }

private:
    void OpenInBrowser(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
    }
};

}  // namespace

struct DesktopPlatform::Parts {
    explicit Parts(const std::string& dataFolder) : store(dataFolder), analytics(dataFolder), purchases(dataFolder) {}

    SqliteStore store;
    AnalyticsFile analytics;
    GameWindow window;
    SystemClock clock;
    SdlAudio audio;
    CurlHttp http;
    DesktopDevice device;
    CardAds ads;
    CardPurchases purchases;
    StandInPush push;
    Platform interfaces{store, clock, audio, http, device, ads, purchases, analytics, push, &window.Graphics()};
};

DesktopPlatform::DesktopPlatform(const std::string& dataFolder) : parts(std::make_unique<Parts>(dataFolder)) {}
DesktopPlatform::~DesktopPlatform() = default;

Platform& DesktopPlatform::Interfaces() { return parts->interfaces; }

// The sound device opens only once the first picture is up: on a machine without one, looking for it takes longer
// than everything else before that picture.
void DesktopPlatform::Run(Runtime& runtime) {
    parts->window.Run(runtime, [this] { parts->audio.Open(); });
}

}  // namespace orbwright::platform
