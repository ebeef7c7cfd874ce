/*
 * Plays configured sounds by id. SoundSystem looks an id up in its table, takes a player from the
 * pool or reuses the oldest one of a limited sound, and gives it a callback. The player schedules
 * its own end, goes back to the pool and calls back, which frees a place in that sound's queue.
 * Music goes through the shared audio output instead, with no pooled player.
 */
#include "framework/sound/sound_system.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "framework/sound/sound_player.h"

namespace orbwright {

using SoundPlayer::kMusicKey;
using SoundPlayer::kSoundKey;

void SoundFx::Play(const std::string& id, const SoundClip& clip, Callback<const std::string&> endCallBack) {
    constexpr float kGraceSeconds = 0.1F;
    // A reused player drops its earlier callback without calling it. PlaySoundFx has already taken
    // it out of the queue, so a call would remove another player's entry.
    if (scheduledEnd.IsRunning()) Audio().Stop(voice);
    scheduledEnd.Stop();
    _id = id;
    _endCallBack = std::move(endCallBack);
    voice = Audio().Play(clip);
    scheduledEnd = After(clip.seconds + kGraceSeconds, [this] { KillSoundFx(); });
}

void SoundFx::KillSoundFx() {
    // The handle is cleared before the player goes back to the pool. If that disables the object,
    // OnDisable finds nothing scheduled and does not report the same end twice.
    std::exchange(scheduledEnd, {}).Stop();
    ReturnToPool(Self());
    _endCallBack(_id);
}

// A restarting level takes back the objects of every pool. The player must stop counting against its sound's limit
// then, or that sound would later restart it in the middle of another.
void SoundFx::OnDisable() {
    if (!scheduledEnd.IsRunning()) return;
    scheduledEnd.Stop();
    _endCallBack(_id);
}

// A missing setting reads as on here, so this does not depend on BuildTable having stored one.
void BackgroundMusic::OnEnable() { Audio().MuteMusic(Store().GetInt(kMusicKey, 1) == 0); }

void SoundSystem::OnCreate() { BuildTable(); }

void SoundSystem::BuildTable() {
    // The pool reference also marks the table as built, which lets both OnCreate and Find call
    // this in either order.
    if (soundFxPool) return;
    for (const std::string_view key : {kSoundKey, kMusicKey}) {
        if (!Store().HasKey(key)) Store().SetInt(key, 1);
    }
    soundFxPool = Get<ObjectPool>();
    // The table points at the configuration's entries, which must therefore stay in place while it
    // is used. Of two entries with the same name the first is kept.
    for (const SoundCfg& sound : Config().sounds.sounds) {
        if (!nameToSound.emplace(sound.Name, &sound).second) LogWarning("音效ID重复{}", sound.Name);
    }
}

void SoundSystem::OnStart() { soundFxPool->Initialize(); }

const SoundCfg* SoundSystem::Find(std::string_view id) {
    // Another object's creation hook may play a sound before this one's has run.
    BuildTable();
    const auto entry = nameToSound.find(id);
    if (entry != nameToSound.end()) return entry->second;
    LogWarning("未找到音效:{}", id);
    return nullptr;
}

void SoundSystem::PlaySoundFx(std::string_view id) {
    if (const SoundCfg* sound = Find(id)) PlaySoundFx(*sound);
}

void SoundSystem::PlaySoundFx(const SoundCfg& sound) {
    const SoundClip* clip = FindSoundClip(sound.Audio);
    // A missing key would read as off here; BuildTable prevents that by storing 1 for it.
    if (clip == nullptr || Store().GetInt(kSoundKey) != 1) return;
    Ref<SoundFx> player;
    if (sound.Overlay > 0) {
        auto& sounding = _effectSoundPool[sound.Name];
        // With Overlay 2, a third copy takes the oldest player off the front, restarts it and puts
        // it at the back, so the queue goes from 2 to 1 to 2. An Overlay of 0 or less means no
        // limit and no queue.
        if (std::ssize(sounding) == sound.Overlay) {
            player = sounding.front();
            sounding.pop_front();
        }
    }
    if (!player) player = soundFxPool->GetObject()->Get<SoundFx>();
    player->Play(sound.Name, *clip, {*this, [this](const std::string& id) { OnAudioClipPlayEnd(id); }});
    if (sound.Overlay > 0) _effectSoundPool[sound.Name].push_back(player);
}

void SoundSystem::OnAudioClipPlayEnd(const std::string& id) {
    const auto sounding = _effectSoundPool.find(id);
    // Players of one sound run equally long, so the first to end is the one that started first, at
    // the front. Unlimited sounds call back too, but have no queue to shorten.
    if (sounding != _effectSoundPool.end() && !sounding->second.empty()) sounding->second.pop_front();
}

void SoundSystem::PlayBGMusic(std::string_view id) {
    const SoundCfg* sound = Find(id);
    if (sound != nullptr && Self().GetInChildren<BackgroundMusic>())
        BackgroundMusic::SetMusic(*FindSoundClip(sound->Audio));
}

void SoundSystem::StopBGM() const {
    if (Self().GetInChildren<BackgroundMusic>()) BackgroundMusic::Stop();
}

void SoundSystem::SetSoundEnabled(bool on) { Store().SetInt(kSoundKey, on ? 1 : 0); }

void SoundSystem::SetMusicEnabled(bool on) {
    Store().SetInt(kMusicKey, on ? 1 : 0);
    // Works at once on music that is playing, while an effect that already sounds is not cut by
    // its own setting.
    Audio().MuteMusic(!on);
}

void PlaySound::Bind(Fields& fields) {
    fields.Handler("Play", [](const std::string& soundName) { SoundPlayer::PlaySoundFx(soundName); });
}

}  // namespace orbwright
