/*
 * Drives the game one fixed frame at a time against answers chosen beforehand, and keeps what it
 * asked for as a list of events. The recorders hold references to the one list in
 * ScriptedPlatform, so events of different kinds stand in the order of the calls. Step ties it
 * together: it lets requests end, runs a frame and then moves the clock on.
 */
#include "platform/scripted_platform.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "engine/core/shared_state.h"
#include "engine/scene/runtime.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace orbwright::platform {
namespace {

JsonText ToObject(const HttpFields& fields) {
    JsonText object = JsonText::Object();
    for (const auto& [name, value] : fields) object.Add(name, value);
    return object;
}

std::string DeviceIdFor(std::uint64_t seed) {
    // The same seed gives the same id, while the flipped bits keep this stream apart from one
    // started with the seed itself.
    RandomStream random(~seed);
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open, and
    // the halves could swap.
    const auto first = random.Bits();
    return fmt::format("{:016x}{:016x}", first, random.Bits());
}

std::unique_ptr<StoreBackend> OpenStore(const std::string& dataFolder) {
    if (dataFolder.empty()) return std::make_unique<MemoryStore>();
    return std::make_unique<SqliteStore>(dataFolder);
}

}  // namespace

JsonText RecordedEvent::ToJson() const {
    JsonText json = JsonText::Object({{"kind", kind}, {"name", name}});
    for (const auto& [key, value] : details) json.Add(key, value);
    return json;
}

int SetClock::UtcOffset() const {
    // The clock holds local time, so its seconds are split into calendar fields as if they were
    // UTC, then mktime reads those fields as local time in the machine's zone. At 10:00 in a zone
    // two hours ahead, mktime gives 08:00 UTC, and the difference is 7200.
    const auto asIfUtc = static_cast<std::time_t>(now.seconds);
    std::tm local{};
    gmtime_r(&asIfUtc, &local);
    // gmtime_r sets this to 0, which would mean no summer time; -1 makes mktime work it out for
    // the date.
    local.tm_isdst = -1;
    return static_cast<int>(asIfUtc - std::mktime(&local));
}

AudioOutput::Voice RecordedAudio::Play(const SoundClip& clip) {
    events.push_back({"sound", clip.name});
    return ++lastVoice;
}

void RecordedAudio::PlayMusic(const SoundClip& clip) {
    events.push_back({"sound", clip.name, {{"music", true}}});
    music = clip.name;
}

HttpClient::RequestId RecordedHttp::Send(const HttpRequest& request, Callback<const HttpReply&> done) {
    events.push_back({"request", request.path, {{"fields", ToObject(request.form)}}});
    HttpRequest sent = request;
    // Offline requests are recorded too and still go through CurlHttp, but without a host. Only
    // the copy changes.
    if (!Device().IsOnline()) sent.host.clear();
    return CurlHttp::Send(sent, std::move(done));
}

RecordedDevice::RecordedDevice(std::uint64_t seed, EventRecord& record)
    : StandInDevice(DeviceIdFor(seed)), events(record) {}

void ScriptedAds::Present(AdFormat format) {
    events.push_back({"ad", std::string(EnumName(format))});
    // A banner stays up until it is hidden, so it has no end to report here.
    if (format != AdFormat::Banner) Finish(format, watchedToTheEnd);
}

void ScriptedPurchases::Buy(const Product& product, Callback<PurchaseResult> done) {
    if (result == PurchaseResult::Bought) Charge(product);
    // The result is copied now, so setting another one later does not change an answer already
    // posted.
    Shared<AnswerQueue>().Post([done, answer = result] { done(answer); });
}

void RecordedAnalytics::Track(AnalyticsSink sink, std::string_view event, const JsonText& parameters,
                              const JsonText& user) {
    events.push_back(
        {"analytics", std::string(event), {{"sink", EnumName(sink)}, {"parameters", parameters}, {"user", user}}});
}

void RecordedAnalytics::Describe(AnalyticsSink sink, std::string_view kind, const JsonText& properties) {
    events.push_back({"profile", std::string(kind), {{"sink", EnumName(sink)}, {"parameters", properties}}});
}

// Members are built in the order of their declaration: events before the recorders that refer to
// it, and store before interfaces, which dereferences it.
ScriptedPlatform::ScriptedPlatform(std::uint64_t seed, const std::string& dataFolder)
    : store(OpenStore(dataFolder)), device(seed, events), purchases(dataFolder) {}

void ScriptedPlatform::Step(Runtime& runtime) {
    http.WaitForAll();
    runtime.RunFrame(kStep);
    // Rounded to whole steps, so that sixty of them make exactly a second.
    constexpr double kStepsPerSecond = 60;
    // Read after the frame, so the clock stands still when game time did. From 10 seconds,
    // round(600) + 1 gives 601 / 60, and the sixtieth step gives 660 / 60, exactly 11; adding 1/60
    // each time would drift.
    if (!clock.frozen && Time().delta > 0)
        clock.now.seconds = (std::round(clock.now.seconds * kStepsPerSecond) + 1) / kStepsPerSecond;
}

}  // namespace orbwright::platform
