#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

// Everything of the level scene, for templates.
void RegisterLevelScreenComponents(ComponentRegistry& registry);

}  // namespace orbwright
