// The menu inside a level: three switches, and continue, restart or quit. The level screen locks its input before it
// opens this.
#pragma once

#include <functional>

#include "framework/popups/popup.h"
#include "levelscreen/popups/confirmation_popup.h"

namespace orbwright {

class SpriteSwapper;

class PausePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnContinueButtonPressed();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();

    // The template flips a switch's picture.
    static void OnMusicButtonPressed();
    static void OnSoundButtonPressed();
    static void OnVibrateButtonPressed();

protected:
    void OnStart() override;
    void OnDisable() override { OnOpen.Clear(); }

private:
    // Runs `leave` and closes both popups if the player accepts.
    void Confirm(ConfirmationPopup::gameType what, const std::function<void()>& leave);

    Ref<SpriteSwapper> musicButton;
    Ref<SpriteSwapper> soundButton;
    Ref<SpriteSwapper> vibrateButton;
};

}  // namespace orbwright
