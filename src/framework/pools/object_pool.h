// Reuses the copies of one template, first in, first out. A copy stays readable after its return, and may be handed out
// again in the same frame.
#pragma once

#include <deque>

#include "engine/motion/routine.h"
#include "engine/scene/field_types.h"

namespace orbwright {

class ObjectPool : public Component {
public:
    void Bind(Fields& fields) override;

    // A pool made in code, as a child of `parent`.
    static Ref<ObjectPool> Create(const Ref<Object>& parent, std::string templateName, int initialSize = 0);

    // An active copy, as it was when it came back: the caller places it.
    Ref<Object> GetObject();
    // Every copy has its marker from the template, so this is the same.
    Ref<Object> GetObjectWithoutAddcompoment() { return GetObject(); }
    // Placed before it is activated, so that its effects begin there.
    Ref<Object> GetAt(Vec3 position);
    // The same, taken back after `seconds` on the owner's clock: a burst that plays out where it lands. A copy that
    // came back early and went out again stays out.
    Ref<Object> GetAtFor(Scope& owner, Vec3 position, float seconds);

    // Adopts any object. Returning one twice is harmless.
    void ReturnObject(const Ref<Object>& obj);
    // Leaves it under its parent.
    void ReturnObjectWithoutGetcomponent(const Ref<Object>& obj);

    // Tops the spares up to InitialSize, one a frame.
    void Initialize() { Start(AsyncInit()); }
    Routine AsyncInit();

    // Takes back the active marked objects below the pool, at any depth.
    void Reset();
    // Takes back the pool's direct children.
    void ResetWithoutGetComponent();
    // Forgets the spares.
    void ClearData();

private:
    Ref<Object> MakeCopy();
    Ref<Object> TakeSpare();

    TemplateName source;
    int InitialSize = 0;
    Ref<Object> prototype;
    std::deque<Ref<Object>> instances;
};

// The marker on each copy.
class PooledObject : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<ObjectPool> Pool;
    // The pool in whose queue the object waits.
    Ref<ObjectPool> queuedIn;
};

// Gives an object back to the pool that it came from. Does nothing for an empty Ref or an unmarked object.
void ReturnToPool(const Ref<Object>& object);

// Gives its object back a while after it was handed out.
class AutoKillPooled : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { wait.Stop(); }

private:
    float Delay = 2;
    RoutineHandle wait;
};

}  // namespace orbwright
