/*
 * Resolves a state name to a clip and a layer, and starts the clip on that layer's player. Play,
 * CrossFade, a changed bool, the enable hook and a clip's follow-up all go through Enter, which
 * turns animating on; OnAnimate advances both players and turns it off once neither plays. The two
 * players share one pose.
 */
#include "engine/motion/animator.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {

void Animator::State::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("clip", clip);
    fields.Optional("layer", layer);
    fields.Optional("when", when);
    fields.Optional("unless", unless);
}

void Animator::Bind(Fields& fields) {
    ClipSet::Bind(fields);
    fields.Records("State", states);
}

void Animator::Validate() const {
    ClipSet::Validate();
    for (const State& state : states) {
        ClipOf(state.name);
        if (state.layer != 0 && state.layer != 1) throw Fault("a state's layer is 0 or 1");
    }
}

const Animator::State* Animator::FindState(std::string_view name) const {
    const auto match = std::ranges::find(states, name, &State::name);
    return match != states.end() ? &*match : nullptr;
}

const Clip& Animator::ClipOf(std::string_view state) const {
    const State* record = FindState(state);
    // A record named "move" with the clip "walk" plays "walk"; without a record, or with an empty
    // clip, the state's name is taken as the clip's.
    return RequireClip(record != nullptr && !record->clip.empty() ? record->clip : state);
}

void Animator::Play(std::string_view state, float fromFraction) { Enter(state, 0, fromFraction); }

void Animator::CrossFade(std::string_view state, float seconds) { Enter(state, seconds, 0); }

void Animator::SetBool(std::string_view name, bool value) {
    if (std::ranges::none_of(states,
                             [name](const State& state) { return state.when == name || state.unless == name; })) {
        throw Fault(fmt::format("no state depends on \"{}\"", name));
    }
    // A bool not yet set counts as false, so a first SetBool to false enters nothing. The value is
    // stored even while the object is inactive, for OnEnable to read.
    if (std::exchange(bools[std::string(name)], value) == value) return;
    for (const State& state : states) {
        if ((value ? state.when : state.unless) == name) Play(state.name);
    }
}

void Animator::Enter(std::string_view state, float blendSeconds, float fromFraction) {
    // Looked up before the activity test, so an unknown name fails on an inactive object too.
    const Clip& clip = ClipOf(state);
    if (!Self().IsActive()) return;
    const State* record = FindState(state);
    Layer& layer = layers.at(record != nullptr ? record->layer : 0);
    layer.state = state;
    chosen = !IsLive();
    SetAnimating(true);
    layer.player.Play(clip, clip.loop, blendSeconds, Clamp01(fromFraction) * clip.length);
}

void Animator::OnEnable() {
    if (!std::exchange(chosen, false) && !initial.empty()) Play(initial);
    // These come after the initial state and replace it on a shared layer; among several on one
    // layer the last record wins.
    for (const State& state : states) {
        if (const auto flag = bools.find(state.when); flag != bools.end() && flag->second) Play(state.name);
    }
}

void Animator::OnDisable() {
    bools.clear();
    SetAnimating(false);
    for (Layer& layer : layers) {
        layer.state.clear();
        layer.player.Stop();
    }
    if (!Self().IsActive()) pose.ReturnToRest();
}

void Animator::OnAnimate() {
    for (Layer& layer : layers) {
        // The follow-up goes to the layer of its own state, which may be the other one.
        if (layer.player.Advance(speed) && !layer.player.Current()->next.empty()) Play(layer.player.Current()->next);
    }
    if (!IsPlaying(0) && !IsPlaying(1)) SetAnimating(false);
}

}  // namespace orbwright::engine
