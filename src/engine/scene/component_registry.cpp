/*
 * Maps element names to the factories that make components, and derives those names from C++ types
 * by demangling them.
 */
#include "engine/scene/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/errors.h"

namespace orbwright::engine {

std::string ShortClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view full = readable ? readable.get() : type.name();
    // The search starts at the first '<', so colons within template arguments are ignored:
    // "a::B<c::D>" gives "B<c::D>".
    const auto lastColon = full.rfind(':', full.find('<'));
    return std::string(lastColon == std::string_view::npos ? full : full.substr(lastColon + 1));
}

void ComponentRegistry::Add(std::string element, ComponentFactory factory) {
    const auto [entry, isNew] = factories.emplace(std::move(element), factory);
    // The first registration stays in place when a second one is refused.
    if (!isNew) throw Fault("two components are registered as " + entry->first);
}

ComponentFactory ComponentRegistry::Find(std::string_view element) const {
    const auto entry = factories.find(element);
    return entry != factories.end() ? entry->second : nullptr;
}

}  // namespace orbwright::engine
