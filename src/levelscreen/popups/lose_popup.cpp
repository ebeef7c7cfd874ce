/*
 * Settles a lost level as the popup is created, then offers two ways out. Both buttons go on only
 * if BeginLeaving agrees, and report the loss to the running logic before the scene changes.
 */
#include "levelscreen/popups/lose_popup.h"

#include "engine/engine.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/level_exits.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "rules/game_logic.h"

namespace orbwright {

void LosePopup::Bind(Fields& fields) {
    EndGamePopup::Bind(fields);
    fields.Handler("OnReplayButtonPressed", [this] { OnReplayButtonPressed(); });
    fields.Handler("OnSendLevelScreen", [this] { OnSendLevelScreen(); });
}

void LosePopup::OnCreate() {
    EndGamePopup::OnCreate();
    // Done before the check for a running level, so it happens even when there is none.
    SccessiveVctoryManager::GetInstanse().SetSccessiveVctory(0);
    const Ref<GameLogic> logic = GameScreen::RunningLogic();
    if (!logic) return;
    logic->CountFailure();
    SetLevel(logic->GetTargetLevel());
}

void LosePopup::OnReplayButtonPressed() {
    const Ref<GameLogic> logic = GameScreen::RunningLogic();
    // BeginLeaving comes last, so a press that fails the other checks never reaches it.
    if (!ParentScreen.As<GameScreen>() || !logic || !BeginLeaving()) return;
    logic->OnGameLose(LevelLoseType::Restart);
    Transition::LoadLevel(kLevelScene);
    Close("DX_LosePopup_Close");
}

void LosePopup::OnSendLevelScreen() {
    // Unlike replay, this needs no running level: without one only the report is skipped.
    if (!BeginLeaving()) return;
    // The reports keep "Exit" for a level that was left while it ran.
    if (const Ref<GameLogic> logic = GameScreen::RunningLogic(); logic && ParentScreen.As<GameScreen>())
        logic->OnGameLose(LevelLoseType::Restart);
    LevelExits::GoTo(kHubScene, Self());
}

}  // namespace orbwright
