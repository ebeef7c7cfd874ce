// The popups that frame a level, for templates.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterLevelPopups(ComponentRegistry& registry);
// The booster bar, its popup and the offers around a level: booster_bar.cpp.
void RegisterBoosterBar(ComponentRegistry& registry);
// The new-bubble, hood-goal and brochure popups: bubble_popups.cpp.
void RegisterBubblePopups(ComponentRegistry& registry);
// The cooking panel and the colour-paint picture: special_levels.cpp.
void RegisterSpecialLevelWidgets(ComponentRegistry& registry);

}  // namespace orbwright
