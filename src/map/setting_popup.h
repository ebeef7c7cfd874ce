// The hub's settings: music, sound and vibration, feedback, the legal pages, and the consent to ads.
#pragma once

#include "framework/popups/popup.h"

namespace orbwright {

class PrivacyLinkText;
class SpriteSwapper;

class SettingPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    static void OnMusicButtonPressed();
    static void OnSoundButtonPressed();
    static void OnVibrateButtonPressed();
    // The catalogue of every kind of bubble.
    void OnBubbleBtn();
    void OnFeedbackBtn();
    static void OnClickShowCmpForExistingUser();
    void ClickClose() { Close(); }
    // For developers. It overwrites the player's progress, so templates cannot name it.
    void OnLevelBtn();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowSwitches() const;
    void SetUpLink(PrivacyLinkText& link, const std::string& address);

    Ref<SpriteSwapper> musicButton;
    Ref<SpriteSwapper> soundButton;
    Ref<SpriteSwapper> vibrateButton;
    Ref<PrivacyLinkText> terms;
    Ref<PrivacyLinkText> privacy;
    Ref<Object> resetPrivacyButton;
};

}  // namespace orbwright
