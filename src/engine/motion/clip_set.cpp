/*
 * Gathers the clips that a component may play and checks them against the objects below it. Bind
 * reads where the clips come from; the first lookup after that turns the sources into one cached
 * list, which validation and playing share. FindClip searches that list from the back, so its
 * order decides which of two namesakes is played.
 */
#include "engine/motion/clip_set.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "engine/scene/wired_signal.h"

namespace orbwright::engine {

void ClipSet::Bind(Fields& fields) {
    fields.Optional("clips", files);
    fields.Optional("initial", initial);
    fields.Optional("speed", speed);
    fields.Elements("Clip", elements);
}

void ClipSet::Validate() const {
    for (const Clip* clip : AllClips()) {
        // A clip hidden by a later one of the same name cannot be found by name, so it is not
        // checked.
        if (clip == FindClip(clip->name)) Check(*clip);
    }
    if (!initial.empty() && !CanPlay(initial)) throw Fault(fmt::format("there is no clip \"{}\"", initial));
}

void ClipSet::Check(const Clip& clip) const {
    if (!clip.next.empty() && !CanPlay(clip.next))
        throw DataError(clip.place, fmt::format("there is no clip \"{}\" to play next", clip.next));
    for (const Clip::Track& track : clip.tracks) {
        const Ref<Object> part = pose.FindPart(track.target);
        if (!part) throw DataError(track.place, fmt::format("there is no part \"{}\"", track.target));
        // Leans on the order of ClipProperty: Sprite and Fill come after Color and need a Picture,
        // while Color makes do with a Graphic.
        if ((track.property == ClipProperty::Color && !part->Get<Graphic>()) ||
            (track.property > ClipProperty::Color && !part->Get<Picture>())) {
            throw DataError(track.place, fmt::format("\"{}\" has no picture to animate", track.target));
        }
    }
    for (const Clip::Event& event : clip.events) {
        if (!FindHandler(Self(), event.call))
            throw DataError(event.place, fmt::format("there is no handler \"{}\"", event.call));
    }
}

const std::vector<const Clip*>& ClipSet::AllClips() const {
    if (!allClips.empty()) return allClips;
    auto& library = Shared<ClipLibrary>();
    // Files go in before elements, so a clip written in place wins over one of the same name from
    // a file. The pointers lead into the shared library; nothing is owned here.
    for (const std::string& file : files) std::ranges::copy(library.InFile(file), std::back_inserter(allClips));
    for (const XmlNode* element : elements) allClips.push_back(&library.Of(*element));
    return allClips;
}

const Clip* ClipSet::FindClip(std::string_view name) const {
    const auto& all = AllClips();
    const auto match = std::ranges::find(all.rbegin(), all.rend(), name, &Clip::name);
    return match != all.rend() ? *match : nullptr;
}

const Clip& ClipSet::RequireClip(std::string_view name) const {
    const Clip* clip = FindClip(name);
    if (clip == nullptr) throw Fault(fmt::format("there is no clip \"{}\"", name));
    return *clip;
}

}  // namespace orbwright::engine
