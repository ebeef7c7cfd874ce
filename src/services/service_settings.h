// The hosts, keys and ids of the outside services, from assets/config/Services.json. With no host nothing is requested.
#pragma once

#include <string>

#include "engine/forward.h"

namespace orbwright {

struct ServiceSettings {
    ServiceSettings();

    std::string backendUrl;
    std::string sandboxUrl;
    // A public page that shows whether the internet can be reached.
    std::string probeUrl;
    std::string privacyUrl;
    std::string termsUrl;
    std::string trackingUrl;
    std::string trackingAppId;
    std::string adServiceKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    // False stands for a phone without them.
    bool playServices = true;
};

// Throws DataError at the first call when the file is bad.
const ServiceSettings& Services();

}  // namespace orbwright
