// A template or scene with everything that it extends and includes merged in: what objects are built from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/xml.h"
#include "engine/scene/object.h"

namespace orbwright::engine {

struct Blueprint {
    struct Part {
        ComponentFactory factory = nullptr;
        XmlNode element;
    };

    struct Parameter {
        std::string name;
        // The name together with the template that declares it, so that two templates may use the same name.
        std::string key;
        std::optional<std::string> value;
    };

    // The object's own attributes; it has no children.
    XmlNode object{"Object"};
    std::vector<Part> components;
    std::vector<Blueprint> children;

    // These two are gone once the parameters have been filled in.
    std::vector<Parameter> parameters;
    // Set on the marker that a <Slot/> leaves: the template that it stands in.
    std::string slotOf;
};

// Replaces each ${...} by its value and drops the slot markers. Throws DataError for a parameter without a value.
void FillInParameters(Blueprint& blueprint);

}  // namespace orbwright::engine
