// What the game asks of the device itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace orbwright::engine {

struct DeviceInfo {
    std::string id;
    std::string model;
    std::string system;
    std::string packageName;
    std::string appVersion;
    int appVersionCode = 0;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void Vibrate() = 0;
    // Only http and https addresses are opened.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void OpenStorePage(std::string_view address, std::string_view storeApp) = 0;
    virtual void RequestReview(Callback<> done) = 0;

    // The reachability flag; no request is made.
    virtual bool IsOnline() const = 0;
    virtual bool HasPlayServices() const = 0;
    virtual const DeviceInfo& Info() const = 0;

    int targetFrameRate = 60;
};

DeviceServices& Device();

}  // namespace orbwright::engine
