#include "engine/motion/clip_player.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "engine/scene/wired_signal.h"

namespace orbwright::engine {
namespace {

using Value = Clip::Value;

constexpr float kTimeTolerance = 1e-4F;

Ref<Object> FindPart(Object& root, std::string_view target) {
    if (target == ".") return root;
    const Ref<Object> child = root.Find(target);
    return child ? child : root.FindDescendant(target);
}

Value Number(float number) { return {{number, 0, 0, 0}, {}}; }

Value Read(const Object& object, ClipProperty property) {
    switch (property) {
        case ClipProperty::X: return Number(object.AnchoredPosition().x);
        case ClipProperty::Y: return Number(object.AnchoredPosition().y);
        case ClipProperty::Rotation: return Number(object.Rotation());
        case ClipProperty::ScaleX: return Number(object.Scale().x);
        case ClipProperty::ScaleY: return Number(object.Scale().y);
        case ClipProperty::Width: return Number(object.SizeDelta().x);
        case ClipProperty::Height: return Number(object.SizeDelta().y);
        case ClipProperty::Alpha: return Number(object.Alpha());
        case ClipProperty::Active: return Number(object.IsActiveSelf() ? 1 : 0);
        case ClipProperty::Color: return {object.Get<Graphic>()->color, {}};
        case ClipProperty::Sprite: return {{}, object.Get<Picture>()->sprite};
        case ClipProperty::Fill: return Number(object.Get<Picture>()->fill);
    }
    return {};
}

void Write(Object& object, ClipProperty property, const Value& value) {
    const float number = value.tint.r;
    switch (property) {
        case ClipProperty::X: object.SetAnchoredPosition({number, object.AnchoredPosition().y}); break;
        case ClipProperty::Y: object.SetAnchoredPosition({object.AnchoredPosition().x, number}); break;
        case ClipProperty::Rotation: object.SetRotation(number); break;
        case ClipProperty::ScaleX: object.SetScale({number, object.Scale().y}); break;
        case ClipProperty::ScaleY: object.SetScale({object.Scale().x, number}); break;
        case ClipProperty::Width: object.SetSizeDelta({number, object.SizeDelta().y}); break;
        case ClipProperty::Height: object.SetSizeDelta({object.SizeDelta().x, number}); break;
        case ClipProperty::Alpha: object.SetAlpha(number); break;
        case ClipProperty::Active: object.SetActive(number != 0); break;
        case ClipProperty::Color: object.Get<Graphic>()->color = value.tint; break;
        case ClipProperty::Sprite: object.Get<Picture>()->sprite = value.sprite; break;
        case ClipProperty::Fill: object.Get<Picture>()->fill = number; break;
    }
}

// Places and turns add to the rest pose and scales multiply it, so that one clip serves many templates.
Value OnTopOf(const Value& rest, ClipProperty property, const Value& keyed) {
    if (property <= ClipProperty::Rotation) return Number(rest.tint.r + keyed.tint.r);
    if (property <= ClipProperty::ScaleY) return Number(rest.tint.r * keyed.tint.r);
    return keyed;
}

}  // namespace

void ClipPlayer::Check(const Clip& clip, Object& root) {
    for (const Clip::Track& track : clip.tracks) {
        const Ref<Object> part = FindPart(root, track.target);
        if (!part) throw DataError(track.place, fmt::format("there is no part \"{}\"", track.target));
        if ((track.property == ClipProperty::Color && !part->Get<Graphic>()) ||
            (track.property > ClipProperty::Color && !part->Get<Picture>())) {
            throw DataError(track.place, fmt::format("\"{}\" has no picture to animate", track.target));
        }
    }
    for (const Clip::Event& event : clip.events) {
        if (!FindHandler(root, event.call))
            throw DataError(event.place, fmt::format("there is no handler \"{}\"", event.call));
    }
}

void ClipPlayer::Play(const Clip& next, Object& root, bool looping, float blendSeconds, float fromTime) {
    std::erase_if(channels, [](const Channel& channel) { return !channel.object; });
    for (Channel& channel : channels) channel.track = nullptr;
    for (const Clip::Track& track : next.tracks) {
        const Ref<Object> part = FindPart(root, track.target);
        if (!part) continue;
        const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.object == part && channel.property == track.property;
        });
        Channel& channel = known != channels.end()
                               ? *known
                               : channels.emplace_back(Channel{part, track.property, Read(*part, track.property)});
        channel.track = &track;
    }
    for (Channel& channel : channels) channel.blendFrom = Read(*channel.object, channel.property);

    ++plays;
    clip = &next;
    playing = true;
    loop = looping && next.length > 0;
    time = fromTime;
    blendLength = blendLeft = blendSeconds;
    nextEvent = static_cast<std::size_t>(std::ranges::lower_bound(next.events, fromTime, {}, &Clip::Event::at) -
                                         next.events.begin());
    Pose();
}

void ClipPlayer::Pose() {
    const int play = plays;
    // Activating a part runs its hooks, which may start another clip.
    for (std::size_t i = 0; i < channels.size() && play == plays; ++i) {
        const Channel& channel = channels[i];
        if (!channel.object) continue;
        Value value =
            channel.track != nullptr ? OnTopOf(channel.rest, channel.property, channel.track->At(time)) : channel.rest;
        if (blendLeft > 0 && channel.property != ClipProperty::Active)
            value.tint = Lerp(value.tint, channel.blendFrom.tint, blendLeft / blendLength);
        Write(*channel.object, channel.property, value);
    }
    if (blendLeft <= 0) std::erase_if(channels, [](const Channel& channel) { return channel.track == nullptr; });
}

bool ClipPlayer::RunEvents(Object& root) {
    const int play = plays;
    while (play == plays && nextEvent < clip->events.size() && clip->events[nextEvent].at <= time + kTimeTolerance) {
        const Clip::Event& event = clip->events[nextEvent++];
        CallHandler(*FindHandler(root, event.call), event.call, event.argument);
    }
    return play == plays;
}

bool ClipPlayer::Advance(float step, Object& root) {
    if (!playing) return false;
    time += step;
    blendLeft -= step;
    while (loop && time >= clip->length) {
        if (!RunEvents(root)) return false;
        time -= clip->length;
        nextEvent = 0;
    }
    const bool ended = !loop && time + kTimeTolerance >= clip->length && blendLeft <= 0;
    if (ended) time = clip->length;
    playing = !ended;
    Pose();
    return RunEvents(root) && ended;
}

void ClipSet::Bind(Fields& fields) {
    fields.Optional("clips", files);
    fields.Optional("initial", initial);
    fields.Optional("speed", speed);
    fields.Elements("Clip", elements);
}

void ClipSet::Validate() const {
    for (const Clip* clip : AllClips()) {
        if (clip == FindClip(clip->name)) ClipPlayer::Check(*clip, Self());
    }
}

const std::vector<const Clip*>& ClipSet::AllClips() const {
    if (!allClips.empty()) return allClips;
    auto& library = Shared<ClipLibrary>();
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
