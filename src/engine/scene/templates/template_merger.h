// Turns the XML of one template or scene into a blueprint, laying it over the templates that it extends. The rules are
// in docs/templates.md.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/templates/blueprint.h"

namespace orbwright::engine {

// Gives the blueprint, with its parameters still open, that an `extends` attribute names on an element with this tag.
using BaseLookup = std::function<const Blueprint&(const XmlAttribute& extends, std::string_view tag)>;

Blueprint MergeTemplate(XmlNode root, const std::string& templateName, const ComponentRegistry& components,
                        const BaseLookup& findBase);

}  // namespace orbwright::engine
