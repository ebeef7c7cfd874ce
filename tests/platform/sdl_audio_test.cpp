// The sound device opens after the first picture. What the game asked of the music before then must hold once it is
// open. SDL's dummy driver stands in for a sound card.
#include "platform/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "support/engine_test.h"

namespace orbwright {
namespace {

using platform::SdlAudio;
using Asking = std::function<void(SdlAudio&)>;

Asking Play(const char* music) {
    return [music](SdlAudio& audio) { audio.PlayMusic(*FindSoundClip(music)); };
}
Asking Mute(bool muted) {
    return [muted](SdlAudio& audio) { audio.MuteMusic(muted); };
}
void Stop(SdlAudio& audio) { audio.StopMusic(); }

struct MusicCase {
    std::vector<Asking> before;
    // Null when no music should play.
    const char* playing;
    int volume = MIX_MAX_VOLUME;
};

class SdlAudioTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
    }
};

TEST_F(SdlAudioTest, WhatWasAskedOfTheMusicBeforeTheDeviceOpenedHoldsOnceItIs) {
    const MusicCase cases[] = {
        {{Play("1001")}, "1001"},
        {{Play("1001"), Play("1002")}, "1002"},
        {{Mute(true), Play("1002")}, "1002", 0},
        {{Play("1001"), Mute(true)}, "1001", 0},
        {{Mute(true), Play("1001"), Mute(false)}, "1001"},
        {{Play("1001"), Stop}, nullptr},
        {{Stop, Play("1002")}, "1002"},
    };
    for (int number = 1; const MusicCase& test : cases) {
        SCOPED_TRACE(fmt::format("case {}", number++));
        SdlAudio audio;
        for (const Asking& ask : test.before) ask(audio);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        audio.Open();
        ASSERT_EQ(Mix_PlayingMusic(), test.playing ? 1 : 0);
        if (!test.playing) continue;
        EXPECT_NEAR(Mix_MusicDuration(nullptr), FindSoundClip(test.playing)->seconds, 0.05);
        EXPECT_EQ(Mix_VolumeMusic(-1), test.volume);
    }
}

}  // namespace
}  // namespace orbwright
