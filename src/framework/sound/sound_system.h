// A scene's sounds: effects on pooled players, with a limit on how many copies of one may overlap, and the music.
#pragma once

#include <deque>
#include <map>

#include "engine/core/device/audio.h"
#include "engine/scene/component.h"

namespace orbwright {

class ObjectPool;
struct SoundCfg;

// One effect while it sounds.
class SoundFx : public Component {
public:
    // Cuts what the player was playing, and that sound's scheduled end with it.
    void Play(const std::string& id, const SoundClip& clip, Callback<const std::string&> endCallBack);
    void KillSoundFx();

protected:
    void OnDisable() override;

private:
    std::string _id;
    Callback<const std::string&> _endCallBack;
    AudioOutput::Voice voice = 0;
    RoutineHandle scheduledEnd;
};

// The music ends with its scene.
class BackgroundMusic : public Component {
public:
    static void SetMusic(const SoundClip& clip) { Audio().PlayMusic(clip); }
    static void Stop() { Audio().StopMusic(); }

protected:
    void OnEnable() override;
    void OnDestroy() override { Stop(); }
};

class SoundSystem : public Component {
public:
    void PlaySoundFx(std::string_view id);
    void PlaySoundFx(const SoundCfg& sound);
    void PlayBGMusic(std::string_view id);
    void StopBGM() const;
    static void SetSoundEnabled(bool on);
    static void SetMusicEnabled(bool on);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BuildTable();
    const SoundCfg* Find(std::string_view id);
    void OnAudioClipPlayEnd(const std::string& id);

    Ref<ObjectPool> soundFxPool;
    std::map<std::string, const SoundCfg*, std::less<>> nameToSound;
    // For each limited sound, its players from the oldest on.
    std::map<std::string, std::deque<Ref<SoundFx>>> _effectSoundPool;
};

// Lets a template or a clip play a sound: onClick="Play(Button)".
class PlaySound : public Component {
public:
    void Bind(Fields& fields) override;
};

}  // namespace orbwright
