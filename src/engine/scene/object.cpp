// An object's life, family and components. Its place is in object_place.cpp.
#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace orbwright::engine {

Object::Object(std::string initialName) : name(std::move(initialName)) {}

// The body runs before the members are destroyed, so the life has already ended when the
// components and children go.
Object::~Object() { life.End(); }

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    Object& object = (parent ? *parent : SceneRoot()).Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.RefreshActive();
    return object;
}

std::string Object::Path() const {
    const Ref<Object> above = Parent();
    return above ? above->Path() + '/' + name : name;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

// Flags are settled for the whole subtree before any hook runs, so a hook never sees it half
// switched. The second loop waits until every affected component has had its creation step.
void Object::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) {
        if (!component->Self().active) component->StopRoutines();
        component->CreateIfDue();
    }
    for (Component* component : affected) component->EnableOrDisableIfDue();
}

void Object::PropagateActive(std::vector<Component*>& affected) {
    if (parent != nullptr) {
        const bool due = activeSelf && !beingTornDown && parent->active;
        // What lies below depends on this flag, so an unchanged flag ends the walk. A child
        // switched off by itself, for example, stays inactive when its parent is deactivated, and
        // its components are not listed again.
        if (due == active) return;
        active = due;
    } else if (!active) {
        return;  // a tree that is still being built
    }
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActive(affected);
}

void Object::Destroy() {
    if (!std::exchange(destroyRequested, true)) Shared<World>().QueueDestruction(*this);
}

void Object::KeepAcrossScenes() {
    SetParent({}, Keep::World);
    // SetParent clears this mark when it is given a real parent, but not on a move to the top.
    kept = true;
}

Ref<Object> Object::Parent() const {
    // A tree that is still being built has no parent either, but it is not active.
    const bool atTop = parent == nullptr || (parent->parent == nullptr && parent->active);
    return atTop ? nullptr : parent;
}

void Object::SetParent(const Ref<Object>& newParent, Keep keep) {
    Object& target = newParent ? *newParent : SceneRoot();
    // IsWithin is true for the object itself, so this also refuses an object as its own parent. It
    // throws before anything has changed.
    if (target.IsWithin(*this)) throw Fault(fmt::format("{} cannot become its own descendant", Path()));
    if (&target == parent) {
        MoveToFront();
    } else if (keep == Keep::Local) {
        target.Adopt(Detach());
    } else {
        // Read while the old parent is still attached, because these values are resolved through
        // it.
        const Vec3 position = Position();
        const float rotation = WorldRotation();
        const Vec2 scale = WorldScale();
        const Vec2 size = Size();
        target.Adopt(Detach());
        const Vec2 parentScale = target.WorldScale();
        // A world scale of 1 under a parent scaled by 2 becomes a local 0.5. If the parent is flat
        // on either axis there is no such quotient, and the local scale stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
        SetWorldRotation(rotation);
        SetSize(size);
        SetPosition(position);
    }
    if (newParent) kept = false;
    // The mark forces an object inactive, so a move lifts it unless the object's own destruction
    // was requested.
    if (!destroyRequested) beingTornDown = false;
    RefreshActive();
}

// Takes ownership but leaves the active flags alone; Create and SetParent call RefreshActive
// afterwards. The returned reference survives growth of the list, which holds pointers rather than
// objects.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->MarkPlaceChanged();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto entry = parent->children.begin() + SiblingIndex();
    // Ownership is taken out of the slot before the erase, which would otherwise destroy the
    // object. The caller now holds the only owner.
    std::unique_ptr<Object> self = std::move(*entry);
    parent->children.erase(entry);
    parent = nullptr;
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Fault(fmt::format("{} has no child {}", Path(), index));
    return children[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C. The siblings in between keep their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::MoveToFront() { SetSiblingIndex(parent->ChildCount()); }

Ref<Object> Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Names may repeat, so a failed search below one match goes on to the next sibling: "A/B"
        // finds B under a second A when the first has none.
        if (auto deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        // A child's whole subtree comes before its next sibling, so a deep match under the first
        // child wins over the second child itself.
        if (auto deeper = child->FindDescendant(wanted)) return deeper;
    }
    return {};
}

Component& Object::Add(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
    return component;
}

Component& Object::Attach(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    // Set only after the factory returns, so a component's constructor cannot reach its object
    // yet. No hook runs here; Add does that afterwards.
    component.object = this;
    component.factory = factory;
    return component;
}

std::vector<Component*> Object::CollectComponents(Search search) const {
    std::vector<Component*> list;
    AppendComponents(search, list);
    return list;
}

void Object::AppendComponents(Search search, std::vector<Component*>& list) const {
    for (const auto& component : components) list.push_back(component.get());
    for (const auto& child : children) {
        // Tests the child's own flag, not the inherited one, so an active search started inside an
        // inactive family still finds components. The starting object itself is not tested.
        if (search == Search::All || child->activeSelf) child->AppendComponents(search, list);
    }
}

}  // namespace orbwright::engine
