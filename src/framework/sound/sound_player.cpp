/*
 * Passes requests for sounds on to the scene's SoundSystem, so that callers need no reference to
 * it. The system is kept in a shared slot and looked up again whenever the slot is empty.
 */
#include "framework/sound/sound_player.h"

#include "engine/core/device/store.h"
#include "framework/singletons.h"
#include "framework/sound/sound_system.h"

namespace orbwright {
namespace {

Ref<SoundSystem> System() {
    // The search may find nothing, so callers test the result before they use it.
    if (!InstanceSlot<SoundSystem>()) SoundPlayer::Initialize();
    return InstanceSlot<SoundSystem>();
}

}  // namespace

void SoundPlayer::Initialize() { InstanceSlot<SoundSystem>() = FindComponent<SoundSystem>(); }

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    if (const auto system = System()) system->PlaySoundFx(soundName);
}

void SoundPlayer::PlayBGMusic(std::string_view soundName) {
    if (const auto system = System()) system->PlayBGMusic(soundName);
}

void SoundPlayer::StopBGM() {
    if (const auto system = System()) system->StopBGM();
}

// Needs no system in the scene: it only stores the setting, which is read whenever an effect is
// about to play.
void SoundPlayer::SetSoundEnabled(bool on) { SoundSystem::SetSoundEnabled(on); }

void SoundPlayer::SetMusicEnabled(bool on) {
    if (System()) SoundSystem::SetMusicEnabled(on);
}

}  // namespace orbwright
