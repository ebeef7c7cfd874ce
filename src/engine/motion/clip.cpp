/*
 * Reads clips from XML into tracks of timed keys and sorted events, and samples a track at a given
 * time. InFile parses a document once and Of turns an element into a clip once; ReadClip does the
 * reading, and its tracks and events can lengthen the clip. Clips are keyed by the address of
 * their element, so the parsed documents must stay in place for as long as the clips are looked
 * up.
 */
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

// Property and ease are filled in before the text is parsed, since they decide how a value is read
// and which ease a key gets when it names none.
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
        Clip::Key key{.ease = list.ease};
        engine::ParseField(pieces[0], key.time, context);
        if (list.property == ClipProperty::Sprite) {
            engine::ParseField(pieces[1], key.value.sprite, context);
        } else if (list.property == ClipProperty::Color) {
            engine::ParseField(pieces[1], key.value.tint, context);
        } else {
            // Single numbers travel in the red channel, so one Lerp over tint serves them and
            // colors alike.
            engine::ParseField(pieces[1], key.value.tint.r, context);
        }
        if (list.property == ClipProperty::Active && key.value.tint.r != 0 && key.value.tint.r != 1)
            ThrowExpected("0 or 1", pieces[1]);
        if (pieces.size() == 3) engine::ParseField(pieces[2], key.ease, context);
        if (jumps) key.ease = Ease::Step;
        // The first key is held against 0, which rules out negative times. Equal times pass and
        // make a jump: with 0:0 1:5 1:9 the keys lead to 5 before time 1, and the value at 1 is 9.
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
        // Each row of the table has its own list, so "scale" is read twice, once for each axis.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i] = {kProperties[i].property, ease};
            fields.Optional(kProperties[i].name, lists[i]);
        }
    });
    for (const KeyList& list : lists) {
        if (list.keys.empty()) continue;
        for (const std::string& target : targets)
            clip.tracks.push_back({target, list.property, list.keys, element.place});
        // A clip lasts at least until its last key: a written length of 1 with a key at 1.5
        // becomes 1.5, while a length of 2 stays 2.
        clip.length = std::max(clip.length, list.keys.back().time);
    }
}

Clip ReadClip(const XmlNode& element) {
    Clip clip{.place = element.place};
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
    // Tested before keys and events raise the length, which would hide a negative one.
    if (clip.length < 0) throw DataError(element.place, "a clip's length cannot be negative");
    for (const XmlNode* track : tracks) ReadTracks(*track, clip);
    for (const XmlNode* source : events) {
        Clip::Event& event = clip.events.emplace_back(Clip::Event{.place = source->place});
        ReadElement(*source, [&event](Fields& fields) {
            fields.Required("at", event.at);
            fields.Required("call", event.call);
            fields.Optional("argument", event.argument);
        });
        if (event.at < 0) throw DataError(event.place, "an event cannot come before the start");
        clip.length = std::max(clip.length, event.at);
    }
    // Stable, so events at the same time keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::at);
    if (clip.loop && clip.length < Clip::kShortestLoop) throw DataError(element.place, "a looping clip needs a length");
    return clip;
}

}  // namespace

// Needs at least one key, which ReadTracks ensures by skipping empty lists. Outside the keys the
// nearest one holds. Between two, the later key's ease shapes the way: from 10 at time 0 to 20 at
// time 2, linear, time 0.5 is a fraction of 0.25 and gives 12.5. The next key is strictly later
// than `time` and the earlier one is not, so the division is never by zero. A sprite is not
// blended but kept from the earlier key.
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

const std::vector<const Clip*>& ClipLibrary::InFile(const std::string& name) {
    if (const auto known = files.find(name); known != files.end()) return known->second;
    if (!documents.contains(name)) {
        const std::string path = "clips/" + name + ".xml";
        const auto text = Assets().Read(path);
        if (!text) throw DataError(path, "the file is missing");
        documents.emplace(name, ParseXml(*text, path));
    }
    const XmlNode& root = documents.at(name);
    if (root.tag != "Clips") throw DataError(root.place, "the root of a file of clips is <Clips>");
    std::vector<const XmlNode*> elements;
    ReadElement(root, [&elements](Fields& fields) { fields.Elements("Clip", elements); });
    std::vector<const Clip*> found;
    found.reserve(elements.size());
    for (const XmlNode* element : elements) found.push_back(&Of(*element));
    // Stored last, so a clip that fails to read leaves no list behind, and the next call tries
    // again from the document already parsed.
    return files[name] = std::move(found);
}

}  // namespace orbwright::engine
