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

class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;

    Voice Play(const SoundClip& clip) override;
    void Stop(Voice voice) override;
    void PlayMusic(const SoundClip& clip) override;
    void StopMusic() override;
    void MuteMusic(bool muted) override;

private:
    static constexpr int kChannels = 32;

    std::optional<SdlSystem> system;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<void> music;
    std::array<Voice, kChannels> voiceOnChannel{};
    Voice lastVoice = 0;
};

}  // namespace orbwright::platform
