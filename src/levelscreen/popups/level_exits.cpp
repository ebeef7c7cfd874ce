/*
 * Ways out of a running level: restart or back to the map, with or without an ad. The loss is
 * reported to the running game before the scene changes, while there is still a game to tell.
 */
#include "levelscreen/popups/level_exits.h"

#include "engine/engine.h"
#include "framework/profile/player_model.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "services/ads/ads_system.h"

namespace orbwright {
namespace {

constexpr int kFirstLevelWithRestartAd = 15;

// The owner must outlive the ad, which a closing popup does not.
void LeaveAfterAd(const Scope& owner, LevelLoseType reason, std::string_view scene) {
    // Holds the scene name as a view, so the text must last until the ad is over; the callers here
    // pass scene name constants. The game is looked up when the ad ends, as it may be gone by
    // then.
    const auto leave = [reason, scene](bool /*adShown*/) {
        if (const Ref<GameLogic> logic = GameScreen::RunningLogic()) logic->OnGameLose(reason);
        Transition::LoadLevel(scene);
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) {
        ads->PlayPassLevelAds({owner, leave});
    } else {
        // Without an ads system the player leaves at once.
        leave(false);
    }
}

}  // namespace

void LevelExits::Restart(const GameScreen& screen, const Object& popup) {
    // With NextLevel at 14 the popup's own transition restarts the level; from 15 on an ad comes
    // first.
    if (Player().NextLevel.Value() >= kFirstLevelWithRestartAd)
        return LeaveAfterAd(screen, LevelLoseType::Restart, kLevelScene);
    if (const Ref<GameLogic> logic = GameScreen::RunningLogic()) logic->OnGameLose(LevelLoseType::Restart);
    GoTo(kLevelScene, popup);
}

void LevelExits::QuitToMap(const Scope& owner) { LeaveAfterAd(owner, LevelLoseType::Exit, kHubScene); }

void LevelExits::GoTo(std::string_view scene, const Object& popup) {
    const Ref<ScreenTransition> transition = popup.Get<ScreenTransition>();
    if (!transition) return LogError("cant get ScreenTransition ");
    transition->Scene = scene;
    transition->PerformTransition();
}

}  // namespace orbwright
