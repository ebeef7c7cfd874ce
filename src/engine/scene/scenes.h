// The current scene: changing it, and finding things in it. Scenes are the files of assets/scenes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

// A load that is spread over a few frames.
struct SceneLoad {
    float progress = 0;  // 0 to 1
    // Also set when another load has taken its place.
    bool done = false;
};

class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();

    // Empty before the first load.
    const std::string& ActiveName() const { return activeName; }
    bool IsLoading() const { return pending != nullptr; }

    // Changes the scene at the end of this frame. Both throw DataError for a missing or malformed scene.
    void Load(std::string_view name);
    std::shared_ptr<const SceneLoad> LoadInSteps(std::string_view name);

    // After the new scene's creation and enable hooks, and before any of its start hooks.
    Signal<const std::string&> onLoaded;

    // Called by the frame loop; says whether the scene changed.
    bool Advance();

private:
    struct Pending;

    void Begin(std::string_view name, bool inSteps);

    std::string activeName;
    std::unique_ptr<Pending> pending;
};

SceneLoader& Scenes();

// The unnamed object above everything in the scene, kept objects included.
Object& SceneRoot();

// These search the active objects, depth first. A name may be a path that starts at any object: "Canvas/Top".
Ref<Object> FindObject(std::string_view name);
std::vector<Ref<Object>> FindTagged(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
    return SceneRoot().GetInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    return SceneRoot().GetAllInChildren<T>();
}

}  // namespace orbwright::engine
