/*
 * Connects the settings' buttons to the stored switches, the link texts and the popups opened from
 * here. The store holds the state of the switches: the handlers flip what they read there, and
 * ShowSwitches sets the buttons from it when the popup starts. The links are set up earlier, as
 * the popup is created.
 */
#include "map/setting_popup.h"

#include "engine/core/device/ads.h"
#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/device_tools.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/small_widgets.h"
#include "services/service_settings.h"

namespace orbwright {

void SettingPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("musicButton", musicButton);
    fields.Required("soundButton", soundButton);
    fields.Required("vibrateButton", vibrateButton);
    fields.Required("terms", terms);
    fields.Required("privacy", privacy);
    fields.Required("resetPrivacyButton", resetPrivacyButton);
    fields.Handler("OnMusicButtonPressed", [] { OnMusicButtonPressed(); });
    fields.Handler("OnSoundButtonPressed", [] { OnSoundButtonPressed(); });
    fields.Handler("OnVibrateButtonPressed", [] { OnVibrateButtonPressed(); });
    fields.Handler("OnBubbleBtn", [this] { OnBubbleBtn(); });
    fields.Handler("OnFeedbackBtn", [this] { OnFeedbackBtn(); });
    fields.Handler("OnClickShowCmpForExistingUser", [] { OnClickShowCmpForExistingUser(); });
    fields.Handler("ClickClose", [this] { ClickClose(); });
}

void SettingPopup::OnCreate() {
    Popup::OnCreate();
    resetPrivacyButton->SetActive(Ads().IsInConsentRegion());
    SetUpLink(*terms, Services().termsUrl);
    SetUpLink(*privacy, Services().privacyUrl);
    // The row that holds both links goes when neither is offered. It reads their own flags, so
    // both SetUpLink calls must come first.
    terms->Self().Parent()->SetActive(terms->Self().IsActiveSelf() || privacy->Self().IsActiveSelf());
}

void SettingPopup::OnStart() {
    Popup::OnStart();
    // The stored value is 0 when vibration is on, and VibrateOpen takes it unchanged, so here too
    // 1 means off.
    DeviceVibrationTool::Instance().VibrateOpen = Store().GetInt(GameplayConstants::device_vibrate);
    ShowSwitches();
}

// A page that has no address is not offered.
void SettingPopup::SetUpLink(PrivacyLinkText& link, const std::string& address) {
    link.Self().SetActive(!address.empty());
    const Ref<Text> label = link.Get<Text>();
    // Wraps the label's present text in a link tag, so this may run only once for each label; a
    // second run would nest the tags.
    label->Set(fmt::format("<link=\"{}\">{}</link>", address, label->Value()));
    link.ClickCallBack = {*this, [this] { ClickClose(); }};
}

void SettingPopup::ShowSwitches() const {
    musicButton->SetEnabled(Store().GetInt(SoundPlayer::kMusicKey) != 0);
    soundButton->SetEnabled(Store().GetInt(SoundPlayer::kSoundKey) != 0);
    // Compared the other way round from the two above: music and sound are on at a nonzero value,
    // vibration at 0. A store that reads 0 for all three shows only vibration as on.
    vibrateButton->SetEnabled(Store().GetInt(GameplayConstants::device_vibrate) == 0);
}

void SettingPopup::OnMusicButtonPressed() { SoundPlayer::SetMusicEnabled(Store().GetInt(SoundPlayer::kMusicKey) == 0); }

void SettingPopup::OnSoundButtonPressed() { SoundPlayer::SetSoundEnabled(Store().GetInt(SoundPlayer::kSoundKey) == 0); }

// With 0 stored, a tap gives 1 and turns vibration off; the next gives 0 again. The tool and the
// store must get the same value, since OnStart copies the store into the tool.
void SettingPopup::OnVibrateButtonPressed() {
    const int off = Store().GetInt(GameplayConstants::device_vibrate) == 0 ? 1 : 0;
    DeviceVibrationTool::Instance().VibrateOpen = off;
    Store().SetInt(GameplayConstants::device_vibrate, off);
}

void SettingPopup::OnBubbleBtn() {
    LogInfo("打开泡泡图鉴界面");
    ParentScreen->OpenPopup("Popups/BubbleBrochurePopup");
    Close();
}

void SettingPopup::OnFeedbackBtn() {
    LogError("打开反馈界面");
    ParentScreen->OpenPopup("Popups/FeedbackPopup");
    Close();
}

void SettingPopup::OnClickShowCmpForExistingUser() { Ads().ShowConsentDialog({}); }

void SettingPopup::OnLevelBtn() {
    constexpr int kTestLevel = 31;
    Player().NextLevel.SetValue(kTestLevel);
    LogInfo("设置等级 {}", kTestLevel);
    Close();
}

}  // namespace orbwright
