#include "city/dragon_panel.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

void CityBuildDragonPop::Bind(Fields& fields) { Popup::Bind(fields); }

void CityBuildDragonPop::InitDragon() {}

void RegisterDragonPanel(ComponentRegistry& registry) { registry.Add<CityBuildDragonPop>(); }

}  // namespace orbwright
