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
    std::string name;
    std::string processor;
    // 0 where the device does not say.
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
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

    virtual const DeviceInfo& Info() const = 0;

    int targetFrameRate = 60;
    // A phone would ask its system; elsewhere it is a setting.
    bool hasPlayServices = true;
};

DeviceServices& Device();

}  // namespace orbwright::engine
