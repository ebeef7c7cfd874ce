/*
 * Gathers the game's components and asset folders into a runtime, then starts the game through
 * shared services. LaunchGame takes no runtime: it works through Config(), Device(), Services()
 * and Scenes(), and main calls it once MakeRuntime has returned.
 */
#include "app/game_setup.h"

#include "city/city_components.h"
#include "engine/core/device/device_services.h"
#include "engine/scene/scenes.h"
#include "features/feature_components.h"
#include "framework/config/configuration.h"
#include "framework/framework_components.h"
#include "framework/scenes/scene_names.h"
#include "levelscreen/level_screen_components.h"
#include "map/map_components.h"
#include "platform/folders.h"
#include "platform/stand_ins/cards.h"
#include "services/service_components.h"
#include "services/service_settings.h"

namespace orbwright {

std::unique_ptr<Runtime> MakeRuntime(Platform& platform, const std::string& extraAssets, std::uint64_t seed) {
    ComponentRegistry registry = EngineComponents();
    platform::RegisterStandInComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterServiceComponents(registry);
    RegisterLevelScreenComponents(registry);
    RegisterMapComponents(registry);
    RegisterCityComponents(registry);
    RegisterFeatureComponents(registry);

    std::vector<std::string> folders{platform::ShippedAssetsFolder()};
    // The extra folder goes after the shipped one; an empty name adds no folder at all.
    if (!extraAssets.empty()) folders.push_back(extraAssets);
    return std::make_unique<Runtime>(platform, AssetFiles(std::move(folders)), std::move(registry), seed);
}

void LaunchGame() {
    // Called for its effect: a bad configuration throws here, before a scene is asked for.
    Config();
    Device().hasPlayServices = Services().playServices;
    Scenes().Load(kStartScene);
}

}  // namespace orbwright
