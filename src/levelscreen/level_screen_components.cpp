/*
 * Enters the component types of the level scene in a ComponentRegistry. The types of the screen,
 * shooter, score, goals and effect pools are named directly, while bubbles, flights, combinations,
 * popups, stars and sharks are left to the register functions of those parts. A new component has
 * to join one or the other.
 */
#include "levelscreen/level_screen_components.h"

#include "bubbles/bubble_components.h"
#include "combos/collect_flights.h"
#include "combos/combination_combo_effect_pool.h"
#include "combos/flight_effects.h"
#include "combos/fx_pool.h"
#include "combos/shark_system.h"
#include "combos/star_effects.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/goal_widgets.h"
#include "levelscreen/popups/level_popups.h"
#include "levelscreen/score_text.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/previews.h"
#include "shooter/shooter.h"

namespace orbwright {

void RegisterLevelScreenComponents(ComponentRegistry& registry) {
    RegisterBubbleComponents(registry);
    RegisterCollectFlights(registry);
    registry.Add<InputDetector, LineRenderController, PlayerBubbles, PreviewSelectSystem, PreviewSpeSelectSystem,
                 Shooter>();
    registry.Add<FxPool, GameLogic, GameScroll, PrimaryBubbleFxPool, UIFxPool>();
    RegisterFlightEffects(registry);
    RegisterCombinationEffects(registry);
    registry.Add<GameScreen, GameUi, IntegralScore, ScoreStarWidget, ScoreText, ScoreTextSystem, ScoreWidget>();
    // LevelGoalWidget, CountdownGoalWidget and CountUpGoalWidget are not listed, being only bases:
    // the widgets derived from them are what listens for events.
    registry.Add<BossHpUI, CollectBubblesGoalWidget, CollectCandyGoalWidget, CollectCollectablesGoalWidget,
                 CollectGemsGoalWidget, CollectLeavesGoalWidget, EndGameGoalWidget, GameUITop, GoalItem,
                 LevelGoalsWidget>();
    RegisterLevelPopups(registry);
    RegisterStarEffects(registry);
    RegisterSharkSystem(registry);
}

}  // namespace orbwright
