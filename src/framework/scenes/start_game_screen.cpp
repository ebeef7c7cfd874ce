/*
 * Takes the game from launch to its first playable scene. OnStart records a first run, starts the
 * SDK and fades the black picture; the end of the fade starts DoEnterGame, which sets up the
 * modules, waits for the logo and has Globals load the next scene. The canvas is kept across that
 * load and removed by its callback.
 */
#include "framework/scenes/start_game_screen.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "framework/dates.h"
#include "framework/lifecycle/app_logic.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "services/backend/backend_events.h"
#include "services/sdk_ctrl.h"
#include "services/shop/unfinished_purchases.h"

namespace orbwright {
namespace {

constexpr float kFadeSeconds = 1;

#ifdef NDEBUG
constexpr LogLevel kLogLevel = LogLevel::Info;
#else
constexpr LogLevel kLogLevel = LogLevel::Debug;
#endif

}  // namespace

void StartGameScreen::Bind(Fields& fields) {
    fields.Required("m_canvas", m_canvas);
    fields.Required("m_updateCanvas", m_updateCanvas);
    fields.Required("blackBG", blackBG);
    fields.Required("sdk", sdk);
    fields.Required("gameMain", gameMain);
    fields.Required("m_VersionText", m_VersionText);
}

void StartGameScreen::OnCreate() {
    // The canvas has to outlast this scene, because the load's callback destroys it only when the
    // next scene is there.
    m_canvas->KeepAcrossScenes();
    m_VersionText->Set("v" + Device().Info().appVersion);
}

void StartGameScreen::OnStart() {
    // A stamp that cannot be read counts as a first run, just as a missing one does, and is
    // replaced by the present time. Later runs then find a stamp and leave IsRegisterLogin false.
    if (!DateUtil::ReadStamp(Player().InstallTime.Value())) {
        Player().InstallTime.SetValue(DateUtil::NowText());
        GlobalVariable::Instance().IsRegisterLogin = true;
    }
    sdk->Init();
    // The set-up in DoEnterGame waits for the fade to end, so the black picture is gone before
    // that work begins.
    Sequence(*this).Append(TweenFade(*this, blackBG, 0, kFadeSeconds)).AppendCallback([this] {
        m_updateCanvas->SetActive(true);
        Start(DoEnterGame());
    });
}

Routine StartGameScreen::DoEnterGame() {
    Track(SendAppOpen{"1"});
    gameMain->Init();
    UnfinishedPurchases::HandOver();
    SetLogLevel(kLogLevel);
    // In real time, so that however long the set-up took counts towards it.
    co_await RealSeconds(LOGO_WAIT_TIME);
    EnterGameScene();
}

void StartGameScreen::EnterGameScene() {
    // NextLevel is 1 until the first level is passed, so someone who left during level 1 is sent
    // there again.
    const bool isNewPlayer = Player().NextLevel.Value() == 1;
    if (isNewPlayer) TempData().FirstApp = false;
    // This screen is gone by the time that the load ends.
    const Ref<Globals> globals = Globals::Instance();
    // The callback belongs to the kept Globals and holds its own reference to the canvas.
    // Capturing this screen instead would leave it using an object that the load has removed.
    globals->LoadScene(isNewPlayer ? kLevelScene : kHubScene, false, true, {*globals, [canvas = m_canvas] {
                                                                                canvas->Destroy();
                                                                                Track(SendLoadingCompelte{});
                                                                            }});
}

}  // namespace orbwright
