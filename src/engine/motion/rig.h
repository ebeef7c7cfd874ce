// A cut-out character: its bones are the objects below it, and its clips blend into each other.
#pragma once

#include "engine/motion/clip_player.h"

namespace orbwright::engine {

class Rig : public ClipSet {
public:
    void Validate() const override;

    // `done` is dropped when another clip is played first. Afterwards the clip's `next` loops, if it has one.
    void PlayOnce(std::string_view clip, Callback<> done = {});
    void Loop(std::string_view clip);

    float Length(std::string_view clip) const { return RequireClip(clip).length; }
    std::string_view CurrentClip() const {
        return player.Current() != nullptr ? player.Current()->name : std::string_view();
    }

protected:
    void OnEnable() override;

private:
    void OnAnimate() override;
    void Play(std::string_view name, bool loop);

    ClipPlayer player;
    Callback<> onDone;
    std::uint64_t startFrame = 0;
};

}  // namespace orbwright::engine
