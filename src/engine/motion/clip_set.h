// What animators and rigs have in common: clips from files (clips="Popup Button") and written in place, and the pose
// that they move. Of two clips with one name the later counts.
#pragma once

#include <vector>

#include "engine/motion/pose.h"

namespace orbwright::engine {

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
    Pose pose{*this};

private:
    // Whether a clip's `next` may name this.
    virtual bool CanPlay(std::string_view name) const { return FindClip(name) != nullptr; }
    void Check(const Clip& clip) const;
    const std::vector<const Clip*>& AllClips() const;

    std::vector<std::string> files;
    std::vector<const XmlNode*> elements;
    mutable std::vector<const Clip*> allClips;
};

}  // namespace orbwright::engine
