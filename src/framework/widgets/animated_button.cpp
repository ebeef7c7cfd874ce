#include "framework/widgets/animated_button.h"

#include "engine/engine.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

constexpr float kRestSeconds = 0.5F;
constexpr float kHandlerDelay = 0.1F;

}  // namespace

void AnimatedButton::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Optional("m_PlayDefaultSound", m_PlayDefaultSound);
}

void AnimatedButton::OnClick(const PointerEvent& /*event*/) {
    Start(Rest());
    Press();
}

void AnimatedButton::Press() {
    if (!IsLive()) return;
    Get<Animator>()->Play(Self().Tag() == "QBullet" ? "Pressed1" : "Pressed");
    Start(RunHandlers());
}

Routine AnimatedButton::Rest() {
    BlockInput = true;
    co_await Seconds(kRestSeconds);
    BlockInput = false;
}

Routine AnimatedButton::RunHandlers() {
    co_await Seconds(kHandlerDelay);
    // Its popup may have begun to close in the meantime.
    if (!GroupsAllowInput()) co_return;
    if (m_PlayDefaultSound) SoundPlayer::PlaySoundFx("Button");
    onClick.Emit();
}

}  // namespace orbwright
