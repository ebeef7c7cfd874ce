// The platform of tests and the playtest: no window or sound, a clock that is set by hand, outside services that answer
// as they are told to, and a record of all that the game asked of them. Only HTTP is real.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/device/analytics.h"
#include "engine/core/device/audio.h"
#include "engine/core/device/local_clock.h"
#include "engine/core/device/platform.h"
#include "engine/core/device/purchases.h"
#include "engine/core/device/store.h"
#include "platform/curl_http.h"
#include "platform/stand_ins/stand_in_services.h"

namespace orbwright::platform {

struct RecordedEvent {
    std::string kind;
    std::string name;
    // Further members of the event, as JSON values.
    std::vector<std::pair<std::string, JsonText>> details;

    JsonText ToJson() const;
};

using EventRecord = std::vector<RecordedEvent>;

class SetClock : public LocalClock {
public:
    DateTime Now() const override { return now; }
    int UtcOffset() const override;

    DateTime now = *DateTime::Parse("2024-03-06T10:00:00");
    bool frozen = false;
};

class RecordedAudio : public AudioOutput {
public:
    explicit RecordedAudio(EventRecord& record) : events(record) {}

    Voice Play(const SoundClip& clip) override;
    void Stop(Voice voice) override { stopped.push_back(voice); }
    void PlayMusic(const SoundClip& clip) override;
    void StopMusic() override { music.clear(); }
    void MuteMusic(bool muted) override { musicMuted = muted; }

    std::string music;
    bool musicMuted = false;
    // Voices count from 1.
    std::vector<Voice> stopped;

private:
    EventRecord& events;
    Voice lastVoice = 0;
};

class RecordedHttp : public CurlHttp {
public:
    explicit RecordedHttp(EventRecord& record) : events(record) {}
    RequestId Send(const HttpRequest& request, Callback<const HttpReply&> done) override;

private:
    EventRecord& events;
};

class RecordedDevice : public StandInDevice {
public:
    RecordedDevice(std::uint64_t seed, EventRecord& record);
    void Vibrate() override { events.push_back({"device", "vibrate"}); }
    void OpenStorePage(std::string_view address, std::string_view /*storeApp*/) override {
        OpenInBrowser(std::string(address));
    }

private:
    void OpenInBrowser(const std::string& url) override { events.push_back({"device", "open", {{"url", url}}}); }

    EventRecord& events;
};

class ScriptedAds : public StandInAds {
public:
    explicit ScriptedAds(EventRecord& record) : events(record) { SetAvailable(false); }
    void HideBanner() override { events.push_back({"ad", "BannerHidden"}); }

    bool watchedToTheEnd = true;

private:
    void Present(AdFormat format) override;

    EventRecord& events;
};

class ScriptedPurchases : public StandInPurchases {
public:
    using StandInPurchases::StandInPurchases;
    void Buy(const Product& product, Callback<PurchaseResult> done) override;

    PurchaseResult result = PurchaseResult::Bought;
};

class RecordedAnalytics : public AnalyticsService {
public:
    explicit RecordedAnalytics(EventRecord& record) : events(record) {}
    void Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters, const JsonText& user) override;
    void Describe(AnalyticsSink sink, std::string_view kind, const JsonText& properties) override;

private:
    EventRecord& events;
};

class ScriptedPlatform {
public:
    static constexpr float kStep = 1.0F / 60;

    // Without a data folder the store is in memory.
    explicit ScriptedPlatform(std::uint64_t seed = 1, const std::string& dataFolder = "");

    // Runs one frame of the fixed step, after the requests in flight have ended.
    void Step(Runtime& runtime);

    EventRecord events;
    std::unique_ptr<StoreBackend> store;
    SetClock clock;
    RecordedAudio audio{events};
    RecordedHttp http{events};
    RecordedDevice device;
    ScriptedAds ads{events};
    ScriptedPurchases purchases;
    RecordedAnalytics analytics{events};
    StandInPush push;
    Platform interfaces{*store, clock, audio, http, device, ads, purchases, analytics, push};
};

}  // namespace orbwright::platform
