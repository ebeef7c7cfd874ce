// The tree of all objects, with the lists that the frame loop walks. Only live components that want a tick are on
// them, so idle and inactive objects cost nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace orbwright::engine {

class World {
public:
    using Tick = Component::Tick;

    World();

    Object& Root() const { return *root; }

    // Puts a live component on the lists that it wants and is not on yet.
    void Enlist(Component& component);
    void QueueStart(Component& component) { unstarted.emplace_back(component); }
    void QueueDestruction(Object& object) { doomed.emplace_back(object); }

    void RunStartHooks();
    void RunTicks(Tick tick);
    void DestroyQueued();

    // Disables and destroys the top-level objects that are not kept.
    void DestroyScene();
    void DestroyEverything();
    // Moves the holder's children to the top of the scene, and only then runs their hooks.
    void AdoptScene(Object& holder);
    // Frees all objects without running a hook.
    void Abandon();

    void DeliverPause(bool paused);
    void DeliverFocus(bool focused);
    void DeliverQuit();

private:
    static void TearDown(const std::vector<Ref<Object>>& objects);
    static void EndLives(Object& object);
    static void EndSceneWaits(Object& object, bool ending);
    static bool HasDoomedAncestor(const Object& object);
    static bool IsBeingTornDown(const Object& object);
    void ForEachLive(const std::function<void(Component&)>& call);

    std::unique_ptr<Object> root;
    std::array<std::vector<Ref<Component>>, 4> tickLists;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
};

}  // namespace orbwright::engine
