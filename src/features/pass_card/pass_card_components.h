// The pass card's parts that templates name.
#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterPassCardComponents(ComponentRegistry& registry);

}  // namespace orbwright
