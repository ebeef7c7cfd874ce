// The popups that present bubbles: a level's new bubble, the hood goal, and the catalogue of every kind.
#include "engine/scene/component_registry.h"
#include "levelscreen/popups/level_popups.h"

namespace orbwright {

void RegisterBubblePopups(ComponentRegistry& /*registry*/) {}

}  // namespace orbwright
