// Plays named states on an object. Each clip is a state and a trigger of its own name; a <State> record adds another
// name for a clip, or puts it on the second layer, or ties it to a bool. It starts over when it is enabled again;
// disabling it holds the pose, and deactivating its object returns that to rest.
#pragma once

#include <array>
#include <map>

#include "engine/motion/clip_player.h"
#include "engine/motion/clip_set.h"

namespace orbwright::engine {

class Animator : public ClipSet {
public:
    void Bind(Fields& fields) override;
    void Validate() const override;

    // An unknown state is a Fault. `fromFraction` is of the state's length. Nothing plays on an inactive object.
    void Play(std::string_view state, float fromFraction = 0);
    void CrossFade(std::string_view state, float seconds);
    void SetTrigger(std::string_view trigger) { Play(trigger); }
    void SetBool(std::string_view name, bool value);

    bool HasState(std::string_view state) const { return FindState(state) != nullptr || FindClip(state) != nullptr; }
    float Length(std::string_view state) const { return ClipOf(state).length; }
    const std::string& CurrentState(int layer = 0) const { return layers.at(layer).state; }
    bool IsPlaying(int layer = 0) const { return layers.at(layer).player.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        std::string clip;
        int layer = 0;
        // The bool that enters this state when it turns true, or false.
        std::string when;
        std::string unless;

        void Bind(Fields& fields);
    };

    struct Layer {
        ClipPlayer player;
        std::string state;
    };

    void OnAnimate() override;
    bool CanPlay(std::string_view name) const override { return HasState(name); }
    void Enter(std::string_view state, float blendSeconds, float fromFraction);
    const State* FindState(std::string_view name) const;
    const Clip& ClipOf(std::string_view state) const;

    std::vector<State> states;
    std::array<Layer, 2> layers{Layer{ClipPlayer(pose)}, Layer{ClipPlayer(pose)}};
    std::map<std::string, bool, std::less<>> bools;
    // Set when code chose a state between the object's activation and this component's enable hook.
    bool chosen = false;
};

}  // namespace orbwright::engine
