/*
 * Puts the bubble component types into the registry that the caller passes in. It adds five types
 * itself, then calls the register function of each feature group, so a new type in such a group
 * belongs in that group's function.
 */
#include "bubbles/bubble_components.h"

#include "bubbles/area_boosters.h"
#include "bubbles/blockers.h"
#include "bubbles/boss_bubbles.h"
#include "bubbles/falling.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/moving_boosters.h"
#include "bubbles/purchasable_boosters.h"
#include "bubbles/special_level_bubbles.h"
#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterBubbleComponents(ComponentRegistry& registry) {
    registry.Add<AddorReduceCover, BubbleCover, ColorBubble, Falling, TransparentBubble>();
    RegisterGoalBubbles(registry);
    RegisterSpecialLevelBubbles(registry);
    RegisterBlockers(registry);
    RegisterAreaBoosters(registry);
    RegisterMovingBoosters(registry);
    RegisterLauncherSpecials(registry);
    RegisterPurchasableBoosters(registry);
    RegisterBossBubbles(registry);
}

}  // namespace orbwright
