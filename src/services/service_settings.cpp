/*
 * Loads the service settings from a JSON file once and shares them. Plain fields are read by name,
 * while addresses are also checked and trimmed.
 */
#include "services/service_settings.h"

#include "engine/core/shared_state.h"
#include "framework/config/read_fields.h"

namespace orbwright {

ServiceSettings::ServiceSettings() {
    const Json json = Json::LoadPatched("config/Services.json");
    READ_FIELDS(json, trackingAppId, adServiceKey, bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId,
                playServices);
    const auto readAddress = [&json](std::string_view key, std::string& address) {
        json.Read(key, address);
        json.Expect(address.empty() || address.starts_with("https://") || address.starts_with("http://"), key,
                    "nothing, or an http(s) address");
        // Drops one trailing slash, so that a path with a leading slash can be appended without
        // doubling it.
        if (address.ends_with('/')) address.pop_back();
    };
    readAddress("backendUrl", backendUrl);
    readAddress("sandboxUrl", sandboxUrl);
    readAddress("probeUrl", probeUrl);
    readAddress("privacyUrl", privacyUrl);
    readAddress("termsUrl", termsUrl);
    readAddress("trackingUrl", trackingUrl);
    // Must follow every read: a key not yet asked for would be refused as unknown.
    json.RefuseUnaskedKeys();
}

const ServiceSettings& Services() { return Shared<ServiceSettings>(); }

}  // namespace orbwright
