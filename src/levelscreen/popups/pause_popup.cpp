/*
 * Runs the menu inside a level. The switches take effect and are stored as soon as they are
 * pressed, with no need to confirm. Restart and quit go through Confirm, which runs the chosen
 * exit only when the player accepts, and continue simply gives the input back.
 */
#include "levelscreen/popups/pause_popup.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/device_tools.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/small_widgets.h"

#include "levelscreen/game_screen.h"
#include "levelscreen/popups/level_exits.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// The stored value is 1 for on and 0 for off. From 0 it applies true and stores 1; from 1 it
// applies false and stores 0. The subtraction relies on the value being one of these two.
void FlipSoundSwitch(std::string_view key, void (*apply)(bool on)) {
    const int before = Store().GetInt(key);
    apply(before == 0);
    Store().SetInt(key, 1 - before);
}

}  // namespace

void PausePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("musicButton", musicButton);
    fields.Required("soundButton", soundButton);
    fields.Required("vibrateButton", vibrateButton);
    fields.Handler("OnContinueButtonPressed", [this] { OnContinueButtonPressed(); });
    fields.Handler("OnRestartButtonPressed", [this] { OnRestartButtonPressed(); });
    fields.Handler("OnQuitButtonPressed", [this] { OnQuitButtonPressed(); });
    fields.Handler("OnMusicButtonPressed", [] { OnMusicButtonPressed(); });
    fields.Handler("OnSoundButtonPressed", [] { OnSoundButtonPressed(); });
    fields.Handler("OnVibrateButtonPressed", [] { OnVibrateButtonPressed(); });
}

void PausePopup::OnStart() {
    Popup::OnStart();
    musicButton->SetEnabled(Store().GetInt(SoundPlayer::kMusicKey) != 0);
    soundButton->SetEnabled(Store().GetInt(SoundPlayer::kSoundKey) != 0);
    // Vibration is stored the other way round from music and sound: 0 means on, so an unset key
    // that reads as 0 shows the switch on. VibrateOpen takes the stored number as it is.
    const int vibrationOff = Store().GetInt(GameplayConstants::device_vibrate);
    DeviceVibrationTool::Instance().VibrateOpen = vibrationOff;
    vibrateButton->SetEnabled(vibrationOff == 0);
}

void PausePopup::OnMusicButtonPressed() { FlipSoundSwitch(SoundPlayer::kMusicKey, SoundPlayer::SetMusicEnabled); }

void PausePopup::OnSoundButtonPressed() { FlipSoundSwitch(SoundPlayer::kSoundKey, SoundPlayer::SetSoundEnabled); }

void PausePopup::OnVibrateButtonPressed() {
    // From 0 this stores 1, which OnStart shows as off the next time the menu opens.
    const int flipped = 1 - Store().GetInt(GameplayConstants::device_vibrate);
    DeviceVibrationTool::Instance().VibrateOpen = flipped;
    Store().SetInt(GameplayConstants::device_vibrate, flipped);
}

void PausePopup::OnContinueButtonPressed() {
    // Releases the lock that was taken before the menu opened; without this the level would stay
    // deaf to input.
    if (const Ref<GameScreen> screen = ParentScreen.As<GameScreen>()) screen->UnlockInput();
    Close();
}

void PausePopup::OnRestartButtonPressed() {
    // Wanting to restart is what shows that the level is hard, so it counts even if the player thinks again.
    if (const Ref<GameLogic> logic = GameScreen::RunningLogic()) logic->CountFailure();
    Confirm(ConfirmationPopup::gameType::rePlay, [this] {
        if (const Ref<GameScreen> screen = ParentScreen.As<GameScreen>()) LevelExits::Restart(*screen, Self());
    });
}

void PausePopup::OnQuitButtonPressed() {
    Confirm(ConfirmationPopup::gameType::goLevelScreen, [this] {
        // The penalty waits for the player's yes, and is applied before the exit starts. Restart
        // makes no such call here.
        if (const Ref<GameScreen> screen = ParentScreen.As<GameScreen>()) screen->PenalizePlayer();
        LevelExits::QuitToMap(*ParentScreen);
    });
}

void PausePopup::Confirm(ConfirmationPopup::gameType what, const std::function<void()>& leave) {
    ParentScreen->OpenPopup<ConfirmationPopup>("Popups/ConfirmationPopup", [&](ConfirmationPopup& popup) {
        // Holds `leave` by copy, because the parameter is only a reference and the answer comes
        // after Confirm has returned. `leave` runs before the closes, while IsClosing can still
        // tell a first answer from a second; a second one just closes its own question.
        const auto accept = [this, leave, question = Ref(&popup)] {
            // Two quick taps may have opened two questions; only one answer counts.
            if (!IsClosing()) leave();
            question->Close();
            Close();
        };
        popup.SetInfo(what, "(You will lose a life)", {*this, accept});
    });
}

}  // namespace orbwright
