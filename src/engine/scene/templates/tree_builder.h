// Builds a tree of objects away from the scene, so that no hook runs and nothing can be found until it is whole.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/templates/blueprint.h"

namespace orbwright::engine {

class TreeBuilder {
public:
    // Throws DataError.
    static std::unique_ptr<Object> Build(const Blueprint& blueprint);
    static std::unique_ptr<Object> Copy(const Object& original);
    // Puts the tree into the scene and runs its hooks.
    static Ref<Object> Plant(std::unique_ptr<Object> tree, const Ref<Object>& parent);

private:
    using Unread = std::vector<std::pair<Component*, const XmlNode*>>;
    class Copies;

    static std::unique_ptr<Object> BuildObjects(const Blueprint& blueprint, Unread& unread);
    static void ReadObject(const XmlNode& element, Object& object);
    static std::unique_ptr<Object> CopyObjects(const Object& original, Copies& copies);
};

}  // namespace orbwright::engine
