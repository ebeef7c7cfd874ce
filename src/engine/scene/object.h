// A node of the scene: a name, a place, ordered children, and the components that give it a look and a behaviour.
// Every object is also a rectangle (of no size unless given one), which is all that the interface needs.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace orbwright::engine {

// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

// Whether a search also looks at inactive objects.
enum class Search { Active, All };

// Where an object hangs in its parent's rectangle, as fractions from the bottom left. Corners that differ stretch it.
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

class Object final {
public:
    // An empty, active object; at the top of the scene when it has no parent. See also Instantiate.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Identity

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // "Canvas/WinPopup/Next"
    std::string Path() const;

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    // Active itself and through all its parents.
    bool IsActive() const { return active; }
    // Runs the hooks before it returns. Deactivating stops the routines of the object and its descendants.
    void SetActive(bool value);

    // Takes effect at the end of the frame.
    void Destroy();
    // Moves the object to the top of the scene, where it survives scene changes with everything below it.
    void KeepAcrossScenes();
    // For a pool that is kept across scenes: the waits on everything below it still end with each scene.
    void EndWaitsBelowWithScene() { waitsBelowEndWithScene = true; }

    // A deep copy of the bound fields, in which references to the original's parts point at the copy's own.
    Ref<Object> Clone(const Ref<Object>& parent = {}) const;

    // A pool calls this when it hands the object out, which empties the UseRefs to it and to its components.
    void BeginNewUse() { life.NextRound(); }
    Ticket CurrentUse() const { return Ticket(life); }
    const Lifeline& Life() const { return life; }

    // Family

    // Empty at the top of the scene.
    Ref<Object> Parent() const;
    // The object becomes the last child.
    void SetParent(const Ref<Object>& newParent, Keep keep = Keep::Local);
    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    // A copy, safe to walk while the family changes.
    std::vector<Ref<Object>> Children() const;
    // No copy: only for walks that run no game code.
    std::span<const std::unique_ptr<Object>> ChildView() const { return children; }

    // Later siblings are drawn over earlier ones. The index is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();

    // A child by name, or a deeper one by "Child/Grandchild"; active or not.
    Ref<Object> Find(std::string_view path) const;
    // The first descendant of that name, depth first; active or not.
    Ref<Object> FindDescendant(std::string_view wanted) const;

    // Components

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(&MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* at = this; at != nullptr; at = at->parent) {
            if (auto match = at->Get<T>()) return match;
        }
        return {};
    }

    // On this object or a descendant, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        if (auto match = Get<T>()) return match;
        for (const auto& child : children) {
            if (search == Search::Active && !child->activeSelf) continue;
            if (auto match = child->GetInChildren<T>(search)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        for (Component* component : CollectComponents(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    // Place. z only adds up through the family; drawing order does not depend on it. Setting a Vec2 leaves z alone.

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(WithZ(world, Position().z)); }
    // From the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 local);
    void SetLocalPosition(Vec2 local) { SetLocalPosition(WithZ(local, place.offset.z)); }
    // From the anchors: the "at" of a template.
    Vec2 AnchoredPosition() const { return place.offset; }
    void SetAnchoredPosition(Vec2 offset);

    float Rotation() const { return place.rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees) { SetRotation(place.rotation + degrees - WorldRotation()); }

    Vec2 Scale() const { return place.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const;

    const Affine& ToWorld() const { return Resolved().toWorld; }
    Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

    // Rectangle

    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - place.sizeDelta)); }
    // What the rectangle adds to the span of its anchors: the "size" of a template.
    Vec2 SizeDelta() const { return place.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    const Anchors& GetAnchors() const { return place.anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return place.pivot; }
    void SetPivot(Vec2 pivot);

    // In the object's own space, whose origin is the pivot.
    Box Rect() const { return {-place.pivot * Size(), (Vec2(1) - place.pivot) * Size()}; }
    Box WorldRect() const { return ToWorld().Bounds(Rect()); }

    // Multiplies the opacity of everything drawn on and below this object.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

private:
    friend class World;
    friend class TreeBuilder;
    friend struct FieldContext;

    struct Place {
        Vec3 offset{0};
        float rotation = 0;
        Vec2 scale{1};
        Vec2 sizeDelta{0};
        Vec2 pivot{0.5F};
        Anchors anchors;
    };

    struct ResolvedPlace {
        Affine toWorld;
        float z = 0;
        Vec2 size{0};
    };

    explicit Object(std::string initialName);

    const ResolvedPlace& Resolved() const {
        if (placeChanged) ResolvePlace();
        return resolved;
    }
    void ResolvePlace() const;
    void MarkPlaceChanged();
    Vec2 AnchorPoint() const;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& Attach(ComponentFactory factory);
    std::vector<Component*> CollectComponents(Search search) const;
    void AppendComponents(Search search, std::vector<Component*>& list) const;

    // Brings `active` in line with the parents, here and below, and then runs the hooks that this calls for.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool destroyRequested = false;
    bool beingTornDown = false;
    bool waitsBelowEndWithScene = false;
    // Whenever it is set here it is set on all descendants too.
    mutable bool placeChanged = true;
    float alpha = 1;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable ResolvedPlace resolved;
    Place place;
    Lifeline life = Lifeline::Begin();
    std::string name;
    std::string tag;
};

// Makes an object from a file of assets/templates ("Ui/Button"), placed locally under `parent`. Its creation and enable
// hooks have run when this returns. Throws DataError when the template is missing or malformed.
Ref<Object> Instantiate(std::string_view templateName, const Ref<Object>& parent = {});
// The same, but the object is born inactive, so no hook has run.
Ref<Object> InstantiateInactive(std::string_view templateName, const Ref<Object>& parent = {});
bool TemplateExists(std::string_view templateName);

}  // namespace orbwright::engine
