#include "framework/device_tools.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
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
    if (setting == -1) setting = Store().GetInt(GameplayConstants::device_vibrate);
    if (setting == 0) Device().Vibrate();
}

void GoToStoreUI::Bind(Fields& fields) { fields.Required("m_OkBtn", m_OkBtn); }

void GoToStoreUI::OnCreate() { m_OkBtn->onClick.Connect(*this, OnClickOK); }

void ParticleHelper::StopAll(const Object& object) {
    for (const Ref<Particles>& particles : object.GetAllInChildren<Particles>()) particles->Clear();
    for (const Ref<Trail>& trail : object.GetAllInChildren<Trail>()) trail->Clear();
}

void CleanParticleTrail::OnEnable() {
    if (const Ref<Particles> ps = Get<Particles>()) ps->Clear();
}

std::string NormalUtils::GetColorBubbleTypeName(ColorBubbleType type) {
    std::string name;
    for (const ColorBubbleType color : EnumValues<ColorBubbleType>()) {
        if (HasColor(type, color)) name += EnumName(color);
    }
    return name;
}

}  // namespace orbwright
