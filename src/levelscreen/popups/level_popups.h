// The popups that frame a level, for templates.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterLevelPopups(ComponentRegistry& registry);

}  // namespace orbwright
