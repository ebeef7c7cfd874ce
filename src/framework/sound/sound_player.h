// Plays the game's sounds by id. In a scene without a SoundSystem it does nothing.
#pragma once

#include <string_view>

namespace orbwright {

namespace SoundPlayer {

// 1 is on.
inline constexpr std::string_view kSoundKey = "sound_enabled";
inline constexpr std::string_view kMusicKey = "music_enabled";

// Finds the new scene's system.
void Initialize();
void PlaySoundFx(std::string_view soundName);
void PlayBGMusic(std::string_view soundName);
void StopBGM();
void SetSoundEnabled(bool on);
void SetMusicEnabled(bool on);

}  // namespace SoundPlayer

}  // namespace orbwright
