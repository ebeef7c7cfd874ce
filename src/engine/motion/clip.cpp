#include "engine/motion/clip.h"

#include "engine/core/asset_files.h"
#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

struct PropertyAttribute {
    std::string_view name;
    ClipProperty property;
};

// "scale" stands for both axes.
constexpr auto kProperties = std::to_array<PropertyAttribute>({
    {"x", ClipProperty::X},
    {"y", ClipProperty::Y},
    {"rotation", ClipProperty::Rotation},
    {"scale", ClipProperty::ScaleX},
    {"scale", ClipProperty::ScaleY},
    {"scaleX", ClipProperty::ScaleX},
    {"scaleY", ClipProperty::ScaleY},
    {"width", ClipProperty::Width},
    {"height", ClipProperty::Height},
    {"alpha", ClipProperty::Alpha},
    {"active", ClipProperty::Active},
    {"color", ClipProperty::Color},
    {"sprite", ClipProperty::Sprite},
    {"fill", ClipProperty::Fill},
});

struct KeyList {
    ClipProperty property = ClipProperty::X;
    Ease ease = Ease::Linear;
    std::vector<Clip::Key> keys;
};

void ParseField(std::string_view text, KeyList& list, const FieldContext& context) {
    const bool jumps = list.property == ClipProperty::Active || list.property == ClipProperty::Sprite;
    for (const std::string_view written : Split(text)) {
        const auto pieces = Split(written, ":");
        if (pieces.size() != 2 && pieces.size() != 3) ThrowExpected("time:value or time:value:ease", written);
        Clip::Key key{.ease = jumps ? Ease::Step : list.ease};
        engine::ParseField(pieces[0], key.time, context);
        if (list.property == ClipProperty::Sprite) {
            engine::ParseField(pieces[1], key.value.sprite, context);
        } else if (list.property == ClipProperty::Color) {
            engine::ParseField(pieces[1], key.value.tint, context);
        } else {
            engine::ParseField(pieces[1], key.value.tint.r, context);
        }
        if (pieces.size() == 3) engine::ParseField(pieces[2], key.ease, context);
        if (key.time < (list.keys.empty() ? 0 : list.keys.back().time))
            ThrowExpected("keys in the order of time", written);
        list.keys.push_back(key);
    }
}

void ReadTracks(const XmlNode& element, Clip& clip) {
    std::vector<std::string> targets{"."};
    Ease ease = Ease::InOutSine;
    std::array<KeyList, kProperties.size()> lists;
    ReadElement(element, [&](Fields& fields) {
        fields.Optional("target", targets);
        fields.Optional("ease", ease);
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i] = {kProperties[i].property, ease};
            fields.Optional(kProperties[i].name, lists[i]);
        }
    });
    for (const KeyList& list : lists) {
        if (list.keys.empty()) continue;
        for (const std::string& target : targets)
            clip.tracks.push_back({target, list.property, list.keys, element.place});
        clip.length = std::max(clip.length, list.keys.back().time);
    }
}

Clip ReadClip(const XmlNode& element) {
    Clip clip;
    std::vector<const XmlNode*> tracks;
    std::vector<const XmlNode*> events;
    ReadElement(element, [&](Fields& fields) {
        fields.Required("name", clip.name);
        fields.Optional("length", clip.length);
        fields.Optional("loop", clip.loop);
        fields.Optional("next", clip.next);
        fields.Elements("Track", tracks);
        fields.Elements("Event", events);
    });
    for (const XmlNode* track : tracks) ReadTracks(*track, clip);
    for (const XmlNode* source : events) {
        Clip::Event& event = clip.events.emplace_back(Clip::Event{.place = source->place});
        ReadElement(*source, [&event](Fields& fields) {
            fields.Required("at", event.at);
            fields.Required("call", event.call);
            fields.Optional("argument", event.argument);
        });
        clip.length = std::max(clip.length, event.at);
    }
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::at);
    constexpr float kShortestLoop = 0.01F;
    if (clip.loop && clip.length < kShortestLoop) throw DataError(element.place, "a looping clip needs a length");
    return clip;
}

}  // namespace

Clip::Value Clip::Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    const Key& from = *(next - 1);
    if (next == keys.end()) return from.value;
    return {Lerp(from.value.tint, next->value.tint, Eased(next->ease, (time - from.time) / (next->time - from.time))),
            from.value.sprite};
}

const Clip& ClipLibrary::Of(const XmlNode& element) {
    const auto known = clips.find(&element);
    return known != clips.end() ? known->second : clips.emplace(&element, ReadClip(element)).first->second;
}

std::vector<const Clip*> ClipLibrary::InFile(const std::string& name) {
    if (!files.contains(name)) {
        const std::string path = "clips/" + name + ".xml";
        const auto text = Assets().Read(path);
        if (!text) throw DataError(path, "the file is missing");
        files.emplace(name, ParseXml(*text, path));
    }
    std::vector<const XmlNode*> elements;
    ReadElement(files.at(name), [&elements](Fields& fields) { fields.Elements("Clip", elements); });
    std::vector<const Clip*> found;
    found.reserve(elements.size());
    for (const XmlNode* element : elements) found.push_back(&Of(*element));
    return found;
}

}  // namespace orbwright::engine
