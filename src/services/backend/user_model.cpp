/*
 * Settles who the device is for the backend. Creating the UserModel fills in the stored id and
 * plan where they are missing and counts the launch; the request headers are then read from it.
 */
#include "services/backend/user_model.h"

#include "engine/core/device/device_services.h"
#include "engine/core/json.h"
#include "engine/render/text/font.h"
#include "services/service_settings.h"

namespace orbwright {

const std::string& AppConfig::OuterServerHost() { return Services().backendUrl; }
const std::string& AppConfig::InnerServerHost() { return Services().sandboxUrl; }

std::string GetSaveDeviceInfoJson() {
    const DeviceInfo& info = Device().Info();
    return JsonText::Object({{"operatingSystem", info.system},
                             {"processorType", info.processor},
                             {"processorFrequency", info.processorMegahertz},
                             {"processorCount", info.processorCount},
                             {"systemMemorySize", info.memoryMegabytes},
                             {"deviceName", info.name},
                             {"deviceModel", info.model},
                             {"graphicsMemorySize", info.graphicsMegabytes}})
        .Dump();
}

UserModel::UserModel() {
    // The id must be settled first, because the plan is worked out from it. Both are kept once
    // stored, so a device stays in its plan.
    if (DeviceId.Value().empty()) DeviceId.SetValue(Device().Info().id);
    if (Plan.Value() == static_cast<int>(DevicePlan::UnKown))
        Plan.SetValue(static_cast<int>(GetDevicePlan(DeviceId.Value())));
    LaunchTimes.SetValue(SaturatingAdd(LaunchTimes.Value(), 1));
}

// An even code gives PlanA and an odd one PlanB: an id ending in 8 (code 56) gets PlanA, one
// ending in 7 (code 55) PlanB. An empty id is tested first, as it has no last character.
DevicePlan UserModel::GetDevicePlan(std::string_view deviceId) {
    // The last byte of a character beyond ASCII is beyond ASCII too.
    return deviceId.empty() || Asc(deviceId.substr(deviceId.size() - 1)) % 2 == 0 ? DevicePlan::PlanA
                                                                                  : DevicePlan::PlanB;
}

// Accepts exactly one character. TakeCharacter shortens the view, so anything left over means
// there were more; that, an empty text or a zero character throws.
int UserModel::Asc(std::string_view character) {
    constexpr char32_t kLastAscii = 127;
    const char32_t code = character.empty() ? 0 : TakeCharacter(character);
    if (code == 0 || !character.empty()) throw Fault("Character is not valid.");
    return static_cast<int>(code <= kLastAscii ? code : U'?');
}

}  // namespace orbwright
