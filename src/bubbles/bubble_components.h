// Registers every kind of bubble.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterBubbleComponents(ComponentRegistry& registry);

}  // namespace orbwright
