// Sound effects and music.
#pragma once

#include <string>
#include <string_view>

#include "engine/forward.h"

namespace orbwright::engine {

// A baked sound. Its length is known with or without an audio device.
struct SoundClip {
    std::string name;
    std::string file;
    float seconds = 0;
};

// Null when assets/sounds has no such sound.
const SoundClip* FindSoundClip(std::string_view name);

class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;

    virtual Voice Play(const SoundClip& clip) = 0;
    // Harmless once the voice has ended.
    virtual void Stop(Voice voice) = 0;

    // Loops from the start, in place of any other music.
    virtual void PlayMusic(const SoundClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void MuteMusic(bool muted) = 0;
};

AudioOutput& Audio();

}  // namespace orbwright::engine
