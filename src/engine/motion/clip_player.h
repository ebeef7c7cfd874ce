// Plays one clip at a time on the parts of an object. What the last clip moved and the new one does not goes back to
// rest.
#pragma once

#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class ClipPlayer {
public:
    // Throws DataError when the clip names a part or a handler that the object lacks.
    static void Check(const Clip& clip, Object& root);

    // The first pose is taken at once.
    void Play(const Clip& next, Object& root, bool looping, float blendSeconds, float fromTime);
    // Runs the events that fall due, and says whether the clip ended in this step.
    bool Advance(float step, Object& root);

    const Clip* Current() const { return clip; }
    bool IsPlaying() const { return playing; }
    float ClipTime() const { return time; }

private:
    // One property of one part.
    struct Channel {
        Ref<Object> object;
        ClipProperty property = ClipProperty::X;
        Clip::Value rest;
        Clip::Value blendFrom;
        // Null while the channel is going back to rest.
        const Clip::Track* track = nullptr;
    };

    void Pose();
    // Says whether the same play is still on afterwards.
    bool RunEvents(Object& root);

    std::vector<Channel> channels;
    const Clip* clip = nullptr;
    bool playing = false;
    bool loop = false;
    float time = 0;
    float blendLength = 0;
    float blendLeft = 0;
    std::size_t nextEvent = 0;
    int plays = 0;
};

// What animators and rigs have in common: clips from files (clips="Popup Button") and written in place. Of two with one
// name the later counts.
class ClipSet : public Component {
public:
    void Bind(Fields& fields) override;
    void Validate() const override;

    float speed = 1;

protected:
    // Null when there is no such clip.
    const Clip* FindClip(std::string_view name) const;
    const Clip& RequireClip(std::string_view name) const;

    // Played whenever the component is enabled.
    std::string initial;

private:
    const std::vector<const Clip*>& AllClips() const;

    std::vector<std::string> files;
    std::vector<const XmlNode*> elements;
    mutable std::vector<const Clip*> allClips;
};

}  // namespace orbwright::engine
