/*
 * Drives the components in the scene through their start hooks, ticks, messages and teardown.
 * Hooks may add, move or destroy objects during a walk, so queues are swapped out before they are
 * walked and state is asked again right before a hook runs. Requests to destroy wait until
 * DestroyQueued. Except for Abandon, destruction goes through TearDown, which marks the objects,
 * refreshes their active state, runs OnDestroy and frees them last.
 */
#include "engine/scene/world.h"

#include "engine/core/errors.h"

namespace orbwright::engine {

World::World() : root(new Object("")) { root->active = true; }

void World::Enlist(Component& component) {
    for (std::size_t tick = 0; tick < tickLists.size(); ++tick) {
        const std::uint8_t bit = Component::Bit(static_cast<Tick>(tick));
        // Wanted but not yet listed: wanted 0110 and listed 0010 leave 0100. Without the listed
        // bits a component would be entered twice and tick twice a frame.
        if ((component.wantedTicks & ~component.listedTicks & bit) == 0) continue;
        component.listedTicks |= bit;
        tickLists[tick].emplace_back(component);
    }
}

void World::RunStartHooks() {
    while (!unstarted.empty()) {
        // Components queued by a hook land in the emptied list and get their turn in the next pass
        // of the outer loop. One that is not live now is dropped and has to be queued again to
        // start.
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->live || component->started) continue;
            component->started = true;
            component->RunHook(&Component::OnStart);
        }
    }
}

void World::RunTicks(Tick tick) {
    constexpr std::array kHooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate,
                                &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(tick);
    const std::uint8_t bit = Component::Bit(tick);
    const auto wantsTick = [bit](const Component& component) {
        return component.live && (component.wantedTicks & bit) != 0;
    };

    auto& list = tickLists[index];
    // By index, because the list grows while it is walked.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component == nullptr || !wantsTick(*component)) continue;
        // Animate alone also reaches components whose OnStart has not run yet.
        if (component->started || tick == Tick::Animate) component->RunHook(kHooks[index]);
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component) return true;
        if (wantsTick(*component)) return false;
        // Clearing the bit lets Enlist add the component again when it next wants this tick.
        component->listedTicks &= ~bit;
        return true;
    });
}

void World::DestroyQueued() {
    // Hooks may queue further objects, so this goes on until a batch leaves none behind.
    while (!doomed.empty()) {
        // One whose ancestor is going too goes with that ancestor, so that parents come first.
        auto batch = std::exchange(doomed, {});
        std::ranges::stable_partition(batch,
                                      [](const Ref<Object>& object) { return object && !HasDoomedAncestor(*object); });
        TearDown(batch);
    }
}

void World::DestroyScene() {
    // A hook may leave new objects behind; they belong to the old scene too.
    while (true) {
        std::vector<Ref<Object>> leaving = root->Children();
        std::erase_if(leaving, [](const Ref<Object>& object) { return object->kept; });
        if (leaving.empty()) break;
        TearDown(leaving);
        DestroyQueued();
    }
    // Kept objects are still here, so their waits that belong to the old scene are ended
    // separately.
    EndSceneWaits(*root, false);
}

void World::DestroyEverything() {
    DestroyScene();
    TearDown(root->Children());
}

void World::AdoptScene(Object& holder) {
    // All are adopted before the one refresh, so that a hook finds the whole scene and not just
    // the objects before its own.
    for (auto& object : std::exchange(holder.children, {})) root->Adopt(std::move(object));
    root->RefreshActive();
}

// Lives end throughout the tree before the first object is freed.
void World::Abandon() {
    for (const auto& object : root->children) EndLives(*object);
    root->children.clear();
}

// Each step asks again whether an object is still going, since a hook may have moved it to safety.
void World::TearDown(const std::vector<Ref<Object>>& objects) {
    const auto isGoing = [](const Ref<Object>& object) { return object && object->beingTornDown; };
    for (const Ref<Object>& object : objects) {
        if (object) object->beingTornDown = true;
    }
    for (const Ref<Object>& object : objects) {
        if (isGoing(object)) object->RefreshActive();
    }
    for (const Ref<Object>& object : objects) {
        if (!isGoing(object)) continue;
        for (Component* component : object->CollectComponents(Search::All)) {
            // Asks the ancestors too, because a hook may have moved a child out of the doomed tree
            // after the components were collected.
            if (!component->created || component->destroyed || !IsBeingTornDown(component->Self())) continue;
            // Set before the hook, so that a teardown started from within it does not run
            // OnDestroy a second time.
            component->destroyed = true;
            component->RunHook(&Component::OnDestroy);
        }
    }
    // Holds the detached trees until the function ends, so every life is over before any memory is
    // freed.
    std::vector<std::unique_ptr<Object>> freed;
    for (const Ref<Object>& object : objects) {
        if (!isGoing(object)) continue;
        freed.push_back(object->Detach());
        EndLives(*freed.back());
    }
}

void World::EndLives(Object& object) {
    for (const auto& component : object.components) component->EndLife();
    for (const auto& child : object.children) EndLives(*child);
    object.life.End();
}

// Ends the waits below an object that has waitsBelowEndWithScene, not those on that object itself.
// Once set, ending stays true all the way down.
void World::EndSceneWaits(Object& object, bool ending) {
    if (ending) {
        for (const auto& component : object.components) component->EndWaits();
    }
    for (const auto& child : object.children) EndSceneWaits(*child, ending || object.waitsBelowEndWithScene);
}

bool World::HasDoomedAncestor(const Object& object) {
    return object.parent != nullptr && (object.parent->destroyRequested || HasDoomedAncestor(*object.parent));
}

bool World::IsBeingTornDown(const Object& object) {
    return object.beingTornDown || (object.parent != nullptr && IsBeingTornDown(*object.parent));
}

void World::ForEachLive(const std::function<void(Component&)>& call) {
    for (Component* component : root->CollectComponents(Search::Active)) {
        // Asked again because an earlier call may have switched this component off.
        if (component->live) Contain([component] { return component->Describe(); }, [&] { call(*component); });
    }
}

void World::DeliverPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void World::DeliverFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void World::DeliverQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

}  // namespace orbwright::engine
