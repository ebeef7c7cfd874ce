// Sound through SDL_mixer. Without an audio device the game is silent and otherwise the same.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/device/audio.h"
#include "platform/sdl/sdl_graphics.h"
struct Mix_Chunk;

namespace orbwright::platform {

// Opening the device can take longer than the whole first picture, so it waits for Open, which the window calls once
// that picture is on screen. Until then the music that is asked for and its mute are remembered.
class SdlAudio : public AudioOutput {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Opens the device and starts the music asked for so far. Later calls do nothing, also when it could not open.
    void Open();

    Voice Play(const SoundClip& clip) override;
    void Stop(Voice voice) override;
    void PlayMusic(const SoundClip& clip) override;
    void StopMusic() override;
    void MuteMusic(bool muted) override;

private:
    static constexpr int kChannels = 32;

    bool openTried = false;
    std::optional<SdlSystem> system;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<void> music;
    // What the music should be once the device opens.
    std::optional<SoundClip> musicToStart;
    bool musicMuted = false;
    std::array<Voice, kChannels> voiceOnChannel{};
    Voice lastVoice = 0;
};

}  // namespace orbwright::platform
