// The row of owned boosters under the launcher, the popup that sells them, and the offers around a level.
#include "engine/scene/component_registry.h"
#include "levelscreen/popups/level_popups.h"

namespace orbwright {

void RegisterBoosterBar(ComponentRegistry& /*registry*/) {}

}  // namespace orbwright
