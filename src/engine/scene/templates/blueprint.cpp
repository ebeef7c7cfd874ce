/*
 * Turns a merged blueprint into its final form by putting parameter values into the attributes. It
 * goes from the top down, and each object can use its own parameters and those of the objects
 * above it. Slot markers and parameter lists are removed on the way, so the result holds only
 * objects and components.
 */
#include "engine/scene/templates/blueprint.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace orbwright::engine {
namespace {

// Counted per attribute. Two parameters that refer to each other would otherwise be replaced
// without end.
constexpr int kMostSubstitutions = 100;

// The parameters of an object and of those above it.
struct ParameterScope {
    const Blueprint& blueprint;
    const ParameterScope* outer;

    const Blueprint::Parameter* Find(std::string_view key) const {
        // The nearest declaration wins: the object's own parameters come first, then those further
        // out.
        const auto match = std::ranges::find(blueprint.parameters, key, &Blueprint::Parameter::key);
        if (match != blueprint.parameters.end()) return &*match;
        return outer != nullptr ? outer->Find(key) : nullptr;
    }
};

void FillIn(XmlAttribute& attribute, const ParameterScope& scope) {
    std::string& value = attribute.value;
    int substitutions = 0;
    // The search resumes where the value was put in, not after it, so values may hold parameters
    // themselves: "x${a}" with a as "${b}" and b as "5" becomes "x5".
    for (auto open = value.find("${"); open != std::string::npos; open = value.find("${", open)) {
        const auto close = value.find('}', open);
        const Blueprint::Parameter* parameter = scope.Find(value.substr(open + 2, close - open - 2));
        if (parameter == nullptr || ++substitutions > kMostSubstitutions) {
            throw DataError(attribute.place, "a parameter is defined in terms of itself");
        }
        value.replace(open, close - open + 1, parameter->value.value_or(""));
    }
}

void FillIn(XmlNode& element, const ParameterScope& scope) {
    for (XmlAttribute& attribute : element.attributes) FillIn(attribute, scope);
    for (XmlNode& child : element.children) FillIn(child, scope);
}

void FillIn(Blueprint& blueprint, const ParameterScope* outer) {
    for (const Blueprint::Parameter& parameter : blueprint.parameters) {
        if (!parameter.value)
            throw DataError(blueprint.object.place, fmt::format("needs the parameter \"{}\"", parameter.name));
    }
    // Dropped before the descent, so markers are never filled in.
    std::erase_if(blueprint.children, [](const Blueprint& child) { return !child.slotOf.empty(); });
    const ParameterScope scope{blueprint, outer};
    FillIn(blueprint.object, scope);
    for (Blueprint::Part& part : blueprint.components) FillIn(part.element, scope);
    for (Blueprint& child : blueprint.children) FillIn(child, &scope);
    // Must come last, since the children look up values here through their outer scope.
    blueprint.parameters.clear();
}

}  // namespace

void FillInParameters(Blueprint& blueprint) { FillIn(blueprint, nullptr); }

}  // namespace orbwright::engine
