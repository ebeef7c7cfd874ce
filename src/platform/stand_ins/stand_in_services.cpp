/*
 * Stands in for a phone's device, purchase, push and ad services with log lines and made-up
 * results. Callbacks and notices go through the AnswerQueue instead of being called on the spot,
 * so a caller has returned before it hears the outcome. An ad slot is filled by Load and, unless
 * it is a banner's, emptied by Show, which hands over to the subclass's Present; Finish then posts
 * the closing notices. Purchases are a list of ids, written out again after each change.
 */
#include "platform/stand_ins/stand_in_services.h"

#include <filesystem>
#include <fstream>

#include "engine/core/device/platform.h"
#include "engine/core/log.h"
#include "engine/core/shared_state.h"

namespace orbwright::platform {
namespace {

void AnswerLater(std::function<void()> answer) { Shared<AnswerQueue>().Post(std::move(answer)); }

// Shared state whose life Start records, so that SetAvailable can tell whether the game that
// started the ads is still there.
struct AdSession : Scope {};

}  // namespace

StandInPurchases::StandInPurchases(const std::string& dataFolder)
    : file(dataFolder.empty() ? "" : dataFolder + "/unfinished_purchases.txt") {
    if (file.empty()) return;
    std::ifstream lines(file);
    for (std::string id; std::getline(lines, id);) {
        if (!id.empty()) unfinished.push_back(id);
    }
}

void StandInPurchases::Charge(const Product& product) {
    LogInfo("A pretend purchase of {} at {} is confirmed; no money changes hands.", product.id, product.price);
    unfinished.push_back(product.id);
    Save();
}

void StandInPurchases::Finish(std::string_view productId) {
    const auto found = std::ranges::find(unfinished, productId);
    if (found == unfinished.end()) return LogWarning("No purchase of {} waits to be finished.", productId);
    // Only the first match goes: a product charged twice is listed twice and has to be finished
    // twice.
    unfinished.erase(found);
    Save();
}

// Whole or not at all, so that a kill while it writes neither loses a purchase nor invents one.
void StandInPurchases::Save() const {
    if (file.empty()) return;
    // The new list is written beside the old one, so the rename can replace it in one step within
    // the same folder.
    const std::string written = file + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        for (const std::string& id : unfinished) out << id << '\n';
        // Without this check a list cut short by a full disk would replace the good one.
        if (!out.flush()) return LogError("The unfinished purchases could not be written to {}.", written);
    }
    std::error_code failed;
    std::filesystem::rename(written, file, failed);
    if (failed) LogError("The unfinished purchases could not be kept in {}: {}", file, failed.message());
}

StandInDevice::StandInDevice(std::string deviceId)
    : info{std::move(deviceId), "Desktop", "Linux", "org.orbwright.game", ORBWRIGHT_VERSION, 1} {}

void StandInDevice::Vibrate() { LogDebug("The device would vibrate."); }

void StandInDevice::OpenUrl(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        OpenInBrowser(std::string(url));
    } else {
        LogWarning("Only web addresses are opened, not \"{}\".", url);
    }
}

void StandInDevice::OpenStorePage(std::string_view address, std::string_view storeApp) {
    LogInfo("The store page {} would open in {}.", address, storeApp);
}

void StandInDevice::RequestReview(Callback<const ReviewAnswer&> prepared) {
    // The error is read when the answer is delivered, not when the review is requested, so this
    // object must still exist by then.
    AnswerLater([this, prepared] { prepared({.error = reviewRequestError, .reviewInfo = "desktop-no-store"}); });
}

void StandInDevice::LaunchReview(std::string_view /*reviewInfo*/, Callback<const ReviewAnswer&> ended) {
    LogInfo("The store's review sheet would open.");
    AnswerLater([this, ended] { ended({.error = reviewLaunchError}); });
}

void StandInPush::CheckDependencies(Callback<bool> available) {
    AnswerLater([available] { available(Device().hasPlayServices); });
}

void StandInPush::Register() {
    LogDebug("Push messaging would register.");
    AnswerLater([this] { onToken.Emit("desktop-no-push"); });
}

void StandInAds::Start(std::string_view /*key*/, Callback<const AdStartResult&> started) {
    slots = {};
    game = Shared<AdSession>().Life();
    AnswerLater([started] { started({true, "DoesNotApply", ""}); });
}

void StandInAds::Load(AdFormat format, std::string_view unitId, std::string_view placement) {
    // The slot counts as wanted even when the load fails, which lets SetAvailable complete it
    // later.
    SlotOf(format) = {{std::string(unitId), "Placeholder", std::string(placement)}, true, available};
    Notify(available ? AdNotice::Kind::Loaded : AdNotice::Kind::LoadFailed, format);
}

void StandInAds::SetAvailable(bool value) {
    available = value;
    if (!available || !game.IsAlive()) return;
    for (const AdFormat format : EnumValues<AdFormat>()) {
        // Only slots that were asked for and are not loaded yet get a notice. After a failed Load,
        // the first SetAvailable(true) marks the slot loaded and posts Loaded; a second call posts
        // nothing.
        if (SlotOf(format).wanted && !std::exchange(SlotOf(format).loaded, true))
            Notify(AdNotice::Kind::Loaded, format);
    }
}

void StandInAds::Show(AdFormat format) {
    // Showing uses the ad up, even if the display then fails, so another Load is needed before the
    // next one is ready. A banner keeps its slot.
    if (format != AdFormat::Banner) SlotOf(format).wanted = SlotOf(format).loaded = false;
    if (!displays) return Notify(AdNotice::Kind::DisplayFailed, format);
    // Posted before Present, so that it stays ahead of the notices from Finish even if a subclass
    // finishes at once.
    Notify(AdNotice::Kind::Displayed, format);
    Present(format);
}

void StandInAds::Finish(AdFormat format, bool watched) {
    using enum AdNotice::Kind;

    Notify(RevenuePaid, format);
    if (format == AdFormat::Rewarded && watched) Notify(RewardReceived, format);
    // Hidden comes last, so a listener already knows of the reward when the ad is gone.
    Notify(Hidden, format);
}

void StandInAds::ShowConsentDialog(Callback<> closed) {
    LogInfo("The ad service's consent dialog would open.");
    AnswerLater(std::move(closed));
}

void StandInAds::Notify(AdNotice::Kind kind, AdFormat format) {
    constexpr int kNoFill = 204;
    AdNotice notice{kind, format, SlotOf(format).info};
    // The revenue is taken now, when the notice is made; a change before delivery does not reach
    // it.
    notice.info->revenue = revenue;
    if (kind == AdNotice::Kind::LoadFailed) notice.error = {kNoFill, "No ad is available"};
    AnswerLater([this, notice] { onNotice.Emit(notice); });
}

}  // namespace orbwright::platform
