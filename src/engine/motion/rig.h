// A cut-out character: its bones are the objects below it, and its clips blend into each other.
#pragma once

#include "engine/motion/clip_player.h"
#include "engine/motion/clip_set.h"

namespace orbwright::engine {

class Rig : public ClipSet {
public:
    // These two replace what is playing or queued, and drop its `done`. An unknown clip is a Fault. When a clip has
    // ended and nothing is queued, its `next` loops.
    void PlayOnce(std::string_view clip, Callback<> done = {});
    void Loop(std::string_view clip);
    // These two wait for the clips before them; a loop ends with its present round.
    void QueueOnce(std::string_view clip, Callback<> done = {});
    void QueueLoop(std::string_view clip);

    bool IsPlaying() const { return player.IsPlaying(); }
    float Length(std::string_view clip) const { return RequireClip(clip).length; }
    std::string_view CurrentClip() const {
        return player.Current() != nullptr ? player.Current()->name : std::string_view();
    }

protected:
    void OnEnable() override;

private:
    struct Turn {
        const Clip* clip = nullptr;
        bool loop = false;
        Callback<> done;
    };

    void OnAnimate() override;
    void Replace(Turn turn);
    void Queue(Turn turn);
    void Begin(Turn turn);

    ClipPlayer player{pose};
    Callback<> onDone;
    std::vector<Turn> queue;
};

}  // namespace orbwright::engine
