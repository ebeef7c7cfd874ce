/*
 * Plays effects and one piece of music through SDL_mixer, or nothing while no device is open. Open
 * settles once whether there is sound; the other methods look at system, and before Open has run
 * the music calls only store what it will apply. Play notes the voice on each mixer channel, where
 * Stop looks it up.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace orbwright::platform {

SdlAudio::~SdlAudio() {
    // Music and effects must be freed while the mixer is still open; system itself ends after this
    // body, as a member.
    music.reset();
    effects.clear();
    if (system) Mix_CloseAudio();
}

void SdlAudio::Open() {
    constexpr int kSampleRate = 44100;
    constexpr int kBufferSamples = 1024;
    if (std::exchange(openTried, true)) return;
    const std::optional<SoundClip> askedFor = std::exchange(musicToStart, std::nullopt);
    try {
        system.emplace(SDL_INIT_AUDIO);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0)
            throw std::runtime_error(Mix_GetError());
        Mix_AllocateChannels(kChannels);
    } catch (const std::runtime_error& error) {
        // The subsystem may have started before the mixer failed. An empty system is what makes
        // the other methods do without sound.
        system.reset();
        LogInfo("Playing without sound: {}", error.what());
        return;
    }
    MuteMusic(musicMuted);
    if (askedFor) PlayMusic(*askedFor);
}

// Effects asked for before the device opens are not heard: they are at most a frame's worth.
AudioOutput::Voice SdlAudio::Play(const SoundClip& clip) {
    ++lastVoice;
    if (!system) return lastVoice;
    const auto [effect, isNew] = effects.try_emplace(clip.file);
    // A failed load keeps its empty entry, so it is logged once and not tried again.
    if (isNew) effect->second.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    if (isNew && !effect->second) LogError("Cannot load {}: {}", clip.file, Mix_GetError());
    const int channel = effect->second ? Mix_PlayChannel(-1, effect->second.get(), 0) : -1;
    // A reused channel takes the new number, so stopping an older voice cannot cut off the newer
    // one.
    if (channel >= 0) voiceOnChannel.at(channel) = lastVoice;
    return lastVoice;
}

void SdlAudio::Stop(Voice voice) {
    for (int channel = 0; system && channel < kChannels; ++channel) {
        if (voiceOnChannel[channel] == voice) Mix_HaltChannel(channel);
    }
}

void SdlAudio::PlayMusic(const SoundClip& clip) {
    if (!openTried) musicToStart = clip;
    if (!system) return;
    Mix_Music* loaded = Mix_LoadMUS(clip.file.c_str());
    music.reset(loaded, Mix_FreeMusic);
    if (loaded == nullptr || Mix_PlayMusic(loaded, -1) != 0) LogError("Cannot play {}: {}", clip.file, Mix_GetError());
}

void SdlAudio::StopMusic() {
    musicToStart.reset();
    music.reset();
}

void SdlAudio::MuteMusic(bool muted) {
    musicMuted = muted;
    if (system) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace orbwright::platform
