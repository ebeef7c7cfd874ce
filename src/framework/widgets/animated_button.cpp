#include "framework/widgets/animated_button.h"

#include "engine/engine.h"
#include "engine/ui/pointer.h"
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

void AnimatedButton::OnClick(const PointerEvent& event) {
    Start(Rest());
    Squash(event.pressPosition);
}

void AnimatedButton::Press() { Squash(std::nullopt); }

void AnimatedButton::Squash(std::optional<Vec2> tappedAt) {
    if (!IsLive()) return;
    Get<Animator>()->Play(Self().Tag() == "QBullet" ? "Pressed1" : "Pressed");
    Start(RunHandlers(tappedAt));
}

Routine AnimatedButton::Rest() {
    BlockInput = true;
    co_await Seconds(kRestSeconds);
    BlockInput = false;
}

Routine AnimatedButton::RunHandlers(std::optional<Vec2> tappedAt) {
    co_await Seconds(kHandlerDelay);
    // Its popup may have begun to close in the meantime, or another may have opened over it.
    if (!GroupsAllowInput() || (tappedAt && IsCovered(*tappedAt))) co_return;
    if (m_PlayDefaultSound) SoundPlayer::PlaySoundFx("Button");
    onClick.Emit();
}

// Covered when neither the finger's point nor, if the button has moved since, any part of it is there to tap.
bool AnimatedButton::IsCovered(Vec2 tappedAt) const {
    const std::vector<DrawItem> items = GraphicsInOrder();
    return !TapReaches(tappedAt, Self(), items) && !IsUncovered(Self(), items);
}

}  // namespace orbwright
