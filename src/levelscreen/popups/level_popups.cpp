/*
 * Registers the component classes behind a level's popups, then passes the same registry on to the
 * functions that add the booster bar, the bubble popups and the special-level widgets.
 */
#include "levelscreen/popups/level_popups.h"

#include "engine/scene/component_registry.h"
#include "levelscreen/popups/confirmation_popup.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "levelscreen/popups/goal_mark.h"
#include "levelscreen/popups/level_goals_popup.h"
#include "levelscreen/popups/lose_popup.h"
#include "levelscreen/popups/out_of_bubbles_popup.h"
#include "levelscreen/popups/paint_box_popup.h"
#include "levelscreen/popups/pause_popup.h"
#include "levelscreen/popups/start_game_popup.h"
#include "levelscreen/popups/tutorial_popups.h"
#include "levelscreen/popups/win_popup.h"

namespace orbwright {

// Single entry point for the whole group. A new popup class needs its own entry in these lists, or
// in one of the functions called at the end, to be registered through it.
void RegisterLevelPopups(ComponentRegistry& registry) {
    registry.Add<GoalMark, LevelGoalsPopup, StartGamePopup>();
    registry.Add<GuideHandPop, GuidePop, HowToPlayPopup>();
    registry.Add<ConfirmationPopup, PausePopup>();
    registry.Add<GoalBoxPopup, LosePopup, OutOfBubblesPopup, PaintBoxPopup, WinPopup>();
    RegisterBoosterBar(registry);
    RegisterBubblePopups(registry);
    RegisterSpecialLevelWidgets(registry);
}

}  // namespace orbwright
