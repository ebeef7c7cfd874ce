// What cooking and colour-paint levels show above the board.
#include "engine/scene/component_registry.h"
#include "levelscreen/popups/level_popups.h"

namespace orbwright {

void RegisterSpecialLevelWidgets(ComponentRegistry& /*registry*/) {}

}  // namespace orbwright
