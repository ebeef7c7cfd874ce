// Keyframes for the parts of an object, shared by animators and rigs. The format is in docs/animation.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/xml.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite.h"

namespace orbwright::engine {

enum class ClipProperty { X, Y, Rotation, ScaleX, ScaleY, Width, Height, Alpha, Active, Color, Sprite, Fill };

struct Clip {
    static constexpr float kShortestLoop = 0.01F;

    // A number is kept in `tint.r`, so that every property blends the same way.
    struct Value {
        Color tint;
        Sprite sprite;
    };

    struct Key {
        float time = 0;
        Value value;
        // Of the way to this key.
        Ease ease = Ease::Linear;
    };

    struct Track {
        std::string target;
        ClipProperty property = ClipProperty::X;
        std::vector<Key> keys;
        std::string place;

        Value At(float time) const;
    };

    struct Event {
        float at = 0;
        std::string call;
        std::string argument;
        std::string place;
    };

    std::string name;
    std::string place;
    float length = 0;
    bool loop = false;
    // What plays when this clip has ended.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

// Reads each clip once. Everything here throws DataError.
class ClipLibrary {
public:
    const Clip& Of(const XmlNode& element);
    // The clips of a file in assets/clips.
    const std::vector<const Clip*>& InFile(const std::string& name);

private:
    std::map<std::string, XmlNode> documents;
    std::map<std::string, std::vector<const Clip*>> files;
    std::map<const XmlNode*, Clip> clips;
};

}  // namespace orbwright::engine
