#include "engine/scene/component_registry.h"

namespace orbwright::engine {

ComponentRegistry EngineComponents() {
    ComponentRegistry registry;
    return registry;
}

}  // namespace orbwright::engine
