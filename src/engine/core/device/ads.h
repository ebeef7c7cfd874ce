// The ad mediation service. Its notices come on a later frame than the call that causes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

namespace orbwright::engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
NAME_ENUM(AdFormat, Banner, Interstitial, Rewarded)

struct AdInfo {
    static constexpr double kUnknownRevenue = -1;

    std::string unitId;
    std::string network;
    std::string placement;
    double revenue = kUnknownRevenue;
    std::string revenuePrecision = "estimated";
};

struct AdError {
    // The list of networks that was asked.
    struct Waterfall {
        std::string name;
        std::string testName;
        int responses = 0;
    };

    int code = 0;
    std::string message;
    std::optional<Waterfall> waterfall;
};

struct AdNotice {
    // RewardReceived comes before Hidden.
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Banner;
    std::optional<AdInfo> info;
    AdError error;
};

struct AdStartResult {
    bool succeeded = true;
    std::string consentDialogState;
    std::string countryCode;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual void Start(std::string_view key, Callback<const AdStartResult&> started) = 0;
    // A banner stands at the bottom centre and stays hidden until shown.
    virtual void Load(AdFormat format, std::string_view unitId, std::string_view placement) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;

    // Whether the player lives where the consent may be revised.
    virtual bool IsInConsentRegion() const = 0;
    virtual void ShowConsentDialog(Callback<> closed) = 0;

    Signal<const AdNotice&> onNotice;
};

AdService& Ads();

}  // namespace orbwright::engine
