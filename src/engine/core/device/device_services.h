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

struct ReviewAnswer {
    bool Failed() const { return !error.empty(); }

    // The name of the store's error code.
    std::string error;
    // What RequestReview hands out, good for one LaunchReview.
    std::string reviewInfo;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void Vibrate() = 0;
    // Only http and https addresses are opened.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void OpenStorePage(std::string_view address, std::string_view storeApp) = 0;
    // The store's review sheet is first prepared, then shown. The store never says whether a review was written.
    virtual void RequestReview(Callback<const ReviewAnswer&> prepared) = 0;
    virtual void LaunchReview(std::string_view reviewInfo, Callback<const ReviewAnswer&> ended) = 0;

    // The reachability flag; no request is made.
    virtual bool IsOnline() const = 0;

    virtual const DeviceInfo& Info() const = 0;

    int targetFrameRate = 60;
    // A phone would ask its system; elsewhere it is a setting.
    bool hasPlayServices = true;
};

DeviceServices& Device();

}  // namespace orbwright::engine
