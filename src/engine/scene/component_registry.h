// The component classes that templates may name. Each folder has one function that adds its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace orbwright::engine {

// A class's name without its namespaces.
std::string ShortClassName(const std::type_info& type);

class ComponentRegistry {
public:
    // Each class becomes an element of its own name.
    template <class... Classes>
    void Add() {
        (Add(ShortClassName(typeid(Classes)), &MakeComponent<Classes>), ...);
    }
    void Add(std::string element, ComponentFactory factory);

    // Null for an unknown element.
    ComponentFactory Find(std::string_view element) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> factories;
};

// A registry that holds the engine's own components.
ComponentRegistry EngineComponents();

}  // namespace orbwright::engine
