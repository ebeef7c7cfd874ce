/*
 * Wraps device calls for the store page, app version and vibration, and connects the store
 * dialog's button to them. Version and DeviceVibrationTool are shared instances, so a change to
 * their fields is seen by all callers.
 */
#include "framework/device_tools.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"

namespace orbwright {

void AndroidUility::JumpToStore() { JumpMarketShop(Device().Info().packageName, "com.android.vending"); }

void AndroidUility::JumpMarketShop(std::string_view appPackage, std::string_view marketPackage) {
    Device().OpenStorePage(fmt::format("market://details?id={}", appPackage), marketPackage);
}

int AndroidUility::GetBoundleVersionCode() { return Device().Info().appVersionCode; }
bool AndroidUility::IsPlayServicesAvailable() { return Device().hasPlayServices; }

Version& Version::Instance() { return Shared<Version>(); }

DeviceVibrationTool& DeviceVibrationTool::Instance() { return Shared<DeviceVibrationTool>(); }

void DeviceVibrationTool::DeviceVibrateFunc() {
    int& setting = Instance().VibrateOpen;
    // The switch is read from the store on first use and kept, so code that changes the stored
    // value must also update VibrateOpen.
    if (setting == -1) setting = Store().GetInt(GameplayConstants::device_vibrate);
    if (setting == 0) Device().Vibrate();
}

void GoToStoreUI::Bind(Fields& fields) { fields.Required("m_OkBtn", m_OkBtn); }

void GoToStoreUI::OnCreate() { m_OkBtn->onClick.Connect(*this, OnClickOK); }

}  // namespace orbwright
