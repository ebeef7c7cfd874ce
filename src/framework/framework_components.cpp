/*
 * Registers the framework's component classes in one place, from the loading screens and popups to
 * sound, pools and lives. The function keeps no state of its own; all it does is fill the registry
 * that the caller passes in.
 */
#include "framework/framework_components.h"

#include "framework/developer_components.h"
#include "framework/device_tools.h"
#include "framework/lifecycle/app_logic.h"
#include "framework/particle_helper.h"
#include "framework/pools/object_pool.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/lives.h"
#include "framework/rewards/reward_views.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/start_game_screen.h"
#include "framework/scenes/transition.h"
#include "framework/sound/sound_system.h"
#include "framework/widgets/animated_button.h"
#include "framework/widgets/messages.h"
#include "framework/widgets/progress_bars.h"
#include "framework/widgets/small_widgets.h"

namespace orbwright {

// The classes are given as type arguments, so removing or renaming one without changing this list
// stops the build here, not later when a template is loaded.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<GameMain, Globals, LoadingUI, ScreenTransition, SetFps, StartGameScreen>();
    registry.Add<BaseScreen, LoadingPopup, Popup, ShowAwardTips, UIItemIcon, UIOrder>();
    registry.Add<AnimatedButton, ClickHide, HollowOutMask, PrivacyLinkText, SpriteSwapper, TipsSystem, Toast,
                 ToastSystem>();
    registry.Add<ProgressBar, ProgressBarAnimation, SmoothedProgressBar>();
    registry.Add<AutoKillPooled, CleanParticleTrail, ObjectPool>();
    registry.Add<BackgroundMusic, PlaySound, SoundFx, SoundSystem>();
    registry.Add<CheckForFreeLives, GoToStoreUI, LivesWidget>();
    // The developer experiments are registered along with the rest, so a scene can use them
    // without a special build.
    registry.Add<DotAndCross, test, TestAIMap, TestDouble, TestSacle>();
}

}  // namespace orbwright
