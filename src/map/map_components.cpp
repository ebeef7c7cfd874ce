/*
 * Enters the component types of the hub and its level map in the registry it is given, one call
 * for each group of related types.
 */
#include "map/map_components.h"

#include "engine/scene/component_registry.h"
#include "map/buttons/level_button.h"
#include "map/difficult_ui.h"
#include "map/feature_buttons.h"
#include "map/fly_coin_effect.h"
#include "map/free_coin_popup.h"
#include "map/level_screen.h"
#include "map/main_ui_right.h"
#include "map/map_mascot.h"
#include "map/map_pool.h"
#include "map/map_surroundings.h"
#include "map/map_system.h"
#include "map/opinion/comment_pop.h"
#include "map/opinion/forms.h"
#include "map/opinion/privacy_policy_pop.h"
#include "map/setting_popup.h"

namespace orbwright {

// A new component of the map needs its header included above and a place in one of these lists.
// Plain helper types that do not derive from Component stay out.
void RegisterMapComponents(ComponentRegistry& registry) {
    registry.Add<LevelScreen, SettingPopup>();
    registry.Add<FlyCoinEffect, FreeCoinPopup, FreeCoinPopupTips, FreeCoinsNode, RankNode>();
    registry.Add<CommentPop, FeedbackPopup, PrivacyPolicyPop, RatePop>();
    registry.Add<LevelBagNode, LevelGiftBag, MainUIRight>();
    registry.Add<LevelMap, Maploader, MapMascot, MapPool, MapSurroundings, MapSystem>();
    registry.Add<DifficultUI, GoalBoxAnimCtrl, LevelButton, surpriseBoxAnimCtrl>();
}

}  // namespace orbwright
