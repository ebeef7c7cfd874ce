// Small services that reach the device: the store page, the version and vibration.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace orbwright {

namespace AndroidUility {

void JumpToStore();
void JumpMarketShop(std::string_view appPackage, std::string_view marketPackage);
int GetBoundleVersionCode();
bool IsPlayServicesAvailable();

}  // namespace AndroidUility

struct Version {
    static Version& Instance();

    int ResVer = -1;
    std::string AppVer = "1.0.0";
};

struct DeviceVibrationTool {
    static DeviceVibrationTool& Instance();
    static void DeviceVibrateFunc();

    // The stored switch, or -1 until it is read. Unlike the sound switches, 0 is on.
    int VibrateOpen = -1;
};

// A dialog whose button opens the game's store page.
class GoToStoreUI : public Component {
public:
    void Bind(Fields& fields) override;
    static void OnClickOK() { AndroidUility::JumpToStore(); }

protected:
    void OnCreate() override;

private:
    Ref<Control> m_OkBtn;
};

}  // namespace orbwright
