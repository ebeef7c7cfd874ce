/*
 * Plays a box's entrance as a timed sequence and waits for the next button. Present runs the steps
 * from OnStart, and OnNextBtn closes the popup and hands control on through OnCloseCall.
 */
#include "levelscreen/popups/paint_box_popup.h"

#include "engine/engine.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

constexpr float kFlyDelay = 0.16F;
constexpr float kFlySeconds = 0.41F;
constexpr float kOpenSeconds = 0.7F;

}  // namespace

void PaintBoxPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Optional("spriteList", spriteList);
    fields.Required("iconSprite", iconSprite);
    fields.Required("flyGo", flyGo);
    fields.Required("openGo", openGo);
    fields.Required("title", title);
    fields.Required("nextBtn", nextBtn);
    fields.Handler("OnNextBtn", [this] { OnNextBtn(); });
}

void PaintBoxPopup::OnStart() {
    // An unset BoxIcon keeps the picture already there, including one chosen by SetIcon.
    if (BoxIcon) iconSprite->sprite = BoxIcon;
    Start(Present());
}

Routine PaintBoxPopup::Present() {
    SoundPlayer::PlaySoundFx("FlyBox");
    flyGo->SetActive(true);
    openGo->SetActive(false);
    co_await Seconds(kFlyDelay);
    TweenMove(*this, flyGo, openGo->Position(), kFlySeconds);
    // Waits as long as the tween takes, so the boxes are swapped on landing. The button follows
    // 0.16 + 0.41 + 0.7 = 1.27 seconds after the start.
    co_await Seconds(kFlySeconds);
    flyGo->SetActive(false);
    openGo->SetActive(true);
    SoundPlayer::PlaySoundFx("OpenBox");
    co_await Seconds(kOpenSeconds);
    nextBtn->SetActive(true);
    title->SetActive(true);
}

void PaintBoxPopup::OnNextBtn() {
    Close();
    OnCloseCall.CallOnce();
}

// With three pictures, 0 to 2 choose one, 3 and above use BoxIcon if it is set, and a negative
// index changes nothing.
void PaintBoxPopup::SetIcon(int index) const {
    if (index >= std::ssize(spriteList)) {
        if (BoxIcon) iconSprite->sprite = BoxIcon;
    } else if (index >= 0) {
        iconSprite->sprite = spriteList[index];
    }
}

}  // namespace orbwright
