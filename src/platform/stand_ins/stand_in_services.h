// What the desktop and the playtest have in common in place of a phone's services: nothing is connected, so they log.
#pragma once

#include <array>

#include "engine/core/device/ads.h"
#include "engine/core/device/device_services.h"
#include "engine/core/device/purchases.h"
#include "engine/core/device/push.h"

namespace orbwright::platform {

class StandInDevice : public DeviceServices {
public:
    explicit StandInDevice(std::string deviceId);

    void Vibrate() override;
    void OpenUrl(std::string_view url) override;
    void OpenStorePage(std::string_view address, std::string_view storeApp) override;
    void RequestReview(Callback<const ReviewAnswer&> prepared) override;
    void LaunchReview(std::string_view reviewInfo, Callback<const ReviewAnswer&> ended) override;

    bool IsOnline() const override { return online; }

    const DeviceInfo& Info() const override { return info; }

    bool online = true;
    // What each step of a review fails with; empty for success.
    std::string reviewRequestError;
    std::string reviewLaunchError;

protected:
    virtual void OpenInBrowser(const std::string& url) = 0;

    DeviceInfo info;
};

// Keeps what was charged until the game says it handed the goods over, as a store does on its servers: in a file of
// the data folder, or without one in memory.
class StandInPurchases : public PurchaseService {
public:
    explicit StandInPurchases(const std::string& dataFolder);

    std::vector<std::string> Unfinished() const override { return unfinished; }
    void Finish(std::string_view productId) override;
    // The player is charged: from now on the purchase outlives the game.
    void Charge(const Product& product);

private:
    void Save() const;

    std::string file;
    std::vector<std::string> unfinished;
};

// Hands out a made-up token and never a message.
class StandInPush : public PushService {
public:
    void CheckDependencies(Callback<bool> available) override;
    void Register() override;
};

// Loads ads and tells of them as a real service would; a subclass decides what the player sees.
class StandInAds : public AdService {
public:
    void Start(std::string_view key, Callback<const AdStartResult&> started) override;
    void Load(AdFormat format, std::string_view unitId, std::string_view placement) override;
    bool IsReady(AdFormat format) const override { return available && SlotOf(format).loaded; }
    void Show(AdFormat format) override;
    void HideBanner() override {}
    bool IsInConsentRegion() const override { return inConsentRegion; }
    void ShowConsentDialog(Callback<> closed) override;

    // While none is available every load fails; when that ends, what was asked for is ready at once.
    void SetAvailable(bool value);

    double revenue = AdInfo::kUnknownRevenue;
    bool inConsentRegion = false;
    // Otherwise a ready ad fails when it is shown.
    bool displays = true;

protected:
    // Shows the ad. For all but a banner, Finish must follow.
    virtual void Present(AdFormat format) = 0;
    void Finish(AdFormat format, bool watched);

private:
    struct Slot {
        AdInfo info;
        bool wanted = false;
        bool loaded = false;
    };

    Slot& SlotOf(AdFormat format) { return slots.at(static_cast<std::size_t>(format)); }
    const Slot& SlotOf(AdFormat format) const { return slots.at(static_cast<std::size_t>(format)); }
    void Notify(AdNotice::Kind kind, AdFormat format);

    std::array<Slot, 3> slots;
    bool available = true;
    // Alive while the game that started the service is.
    Lifeline game;
};

}  // namespace orbwright::platform
