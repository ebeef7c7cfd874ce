/*
 * Plays effects and music through the game's sound functions and checks them against recorded
 * audio, which notes what was started, stopped and muted. The settings written before the launch
 * give each sound its clip and its overlap limit. Players come from a pool, so several tests check
 * that one used again carries nothing over from its earlier sound.
 */
#include "framework/pools/object_pool.h"
#include "framework/scenes/transition.h"
#include "framework/sound/sound_player.h"
#include "framework/sound/sound_system.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;
using namespace SoundPlayer;

class Sound : public QuietGame {
protected:
    void SetUp() override {
        QuietGame::SetUp();
        // Without an Overlay a sound has no limit, and without an Audio it plays the clip of its
        // own name. Of the two entries called "free" the first is used, which is why LevelComplete
        // is expected below.
        WriteAsset("config/SoundCollection.json", R"({"SoundCfg":[
          {"Name":"single","Audio":"LevelComplete","Overlay":1}, {"Name":"pair","Audio":"LevelComplete","Overlay":2},
          {"Name":"free","Audio":"LevelComplete"}, {"Name":"free","Audio":"Stone"}, {"Name":"1001"}]})");
    }

    // A player that has finished drops out of this count, so 0 means that every effect has ended.
    static std::size_t BusyPlayers() { return FindComponents<SoundFx>().size(); }

    platform::RecordedAudio& audio = game.platform.audio;
};

TEST_F(Sound, EffectsObeyTheirStoredSwitch) {
    LaunchIntoHub();
    PlaySoundFx("free");
    PlaySoundFx("unknown");
    EXPECT_THAT(EventNames("sound"), ElementsAre("LevelComplete"));

    SetSoundEnabled(false);
    Do("quit; launch; until scene LevelScreen");
    PlaySoundFx("free");
    // The event list carries over the restart, so this one is still the sound from before it.
    EXPECT_THAT(EventNames("sound"), SizeIs(1));
    SetSoundEnabled(true);
    PlaySoundFx("free");
    EXPECT_THAT(EventNames("sound"), SizeIs(2));
}

TEST_F(Sound, MusicThatIsSwitchedOffPlaysMutedAndEndsWithItsScene) {
    Do("put music_enabled int 0");
    LaunchIntoHub();
    PlayBGMusic("1001");
    EXPECT_EQ(audio.music, "1001");
    EXPECT_TRUE(audio.musicMuted);

    SetMusicEnabled(true);
    EXPECT_FALSE(audio.musicMuted);
    EXPECT_EQ(Store().GetInt("music_enabled"), 1);
    // Muted music keeps running, so switching it on lifts the mute and does not start the piece a
    // second time.
    EXPECT_THAT(EventNames("sound"), SizeIs(1));

    Transition::LoadLevel("GameScreen");
    Do("until scene GameScreen");
    EXPECT_EQ(audio.music, "");
}

TEST_F(Sound, OverlapLimitRestartsTheOldest) {
    LaunchIntoHub();
    for (int i = 0; i < 4; ++i) PlaySoundFx("pair");
    EXPECT_EQ(BusyPlayers(), 2);
    // The third sound stops the first and the fourth stops the second, which keeps two playing.
    // The unlimited ones then add four, making 6.
    EXPECT_THAT(audio.stopped, ElementsAre(1, 2));
    for (int i = 0; i < 4; ++i) PlaySoundFx("free");
    EXPECT_EQ(BusyPlayers(), 6);

    SecondsUntil([] { return BusyPlayers() == 0; });
    for (int i = 0; i < 2; ++i) PlaySoundFx("pair");
    EXPECT_EQ(BusyPlayers(), 2);
    // Sounds that ended by themselves no longer count towards the limit, so the two new ones stop
    // nothing.
    EXPECT_THAT(audio.stopped, SizeIs(2));
}

TEST_F(Sound, RestartedPlayerForgetsItsEarlierEnd) {
    LaunchIntoHub();
    const float length = FindSoundClip("LevelComplete")->seconds;
    PlaySoundFx("single");
    game.Wait(length / 2);
    PlaySoundFx("single");
    // The wait runs from the restart. Had the end of the first play stayed in force, the player
    // would vanish after about half the length.
    EXPECT_NEAR(SecondsUntil([] { return BusyPlayers() == 0; }), length + 0.1, kFewFrames);
}

TEST_F(Sound, PlayerTakenBackByItsPoolIsNoLongerItsOldSounds) {
    LaunchIntoHub();
    PlaySoundFx("single");
    FindObject("Sound")->Get<ObjectPool>()->ResetWithoutGetComponent();
    // Enough to use every spare player.
    constexpr int kOthers = 20;
    for (int i = 0; i < kOthers; ++i) PlaySoundFx("free");
    // The player that first held this sound now plays one of the others. It must not be taken for
    // a running "single" and stopped, so there are 21 players.
    PlaySoundFx("single");
    EXPECT_EQ(BusyPlayers(), kOthers + 1);
    EXPECT_THAT(audio.stopped, IsEmpty());
}

}  // namespace
}  // namespace orbwright
