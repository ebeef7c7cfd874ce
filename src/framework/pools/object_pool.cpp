/*
 * Hands out clones of one inactive prototype and queues them when they come back. Both getters go
 * through TakeSpare, which takes from the front of the queue and clones only when no live spare is
 * left. Every return ends in ReturnObjectWithoutGetcomponent, which appends to the back. The
 * marker on a copy ties this together: Pool says where it goes back to, and queuedIn whether it is
 * waiting.
 */
#include "framework/pools/object_pool.h"

#include "engine/scene/fields.h"

namespace orbwright {

void ObjectPool::Bind(Fields& fields) {
    fields.Required("template", source);
    fields.Optional("InitialSize", InitialSize);
}

Ref<ObjectPool> ObjectPool::Create(const Ref<Object>& parent, std::string templateName, int initialSize) {
    const Ref<ObjectPool> pool = Object::Create(templateName, parent)->Add<ObjectPool>();
    pool->source = {std::move(templateName)};
    pool->InitialSize = initialSize;
    return pool;
}

Ref<Object> ObjectPool::MakeCopy() {
    // Made at the first need. The marker goes on the prototype before any cloning, because
    // TakeSpare uses a copy's marker without checking for it.
    if (!prototype) {
        prototype = InstantiateInactive(source.name, Self());
        (prototype->Get<PooledObject>() ? prototype->Get<PooledObject>() : prototype->Add<PooledObject>())->Pool = this;
    }
    return prototype->Clone(Self());
}

Ref<Object> ObjectPool::TakeSpare() {
    Ref<Object> spare;
    // A spare that was destroyed in the queue is passed over.
    for (; !spare && !instances.empty(); instances.pop_front()) spare = instances.front();
    if (!spare) spare = MakeCopy();
    // Left set, this would make the next return look like a second one, and the copy would never
    // be queued again.
    spare->Get<PooledObject>()->queuedIn = {};
    spare->BeginNewUse();
    return spare;
}

Ref<Object> ObjectPool::GetObject() {
    const Ref<Object> object = TakeSpare();
    object->SetActive(true);
    return object;
}

Ref<Object> ObjectPool::GetAt(Vec3 position) {
    const Ref<Object> object = TakeSpare();
    object->SetPosition(position);
    object->SetActive(true);
    return object;
}

Ref<Object> ObjectPool::GetAtFor(Scope& owner, Vec3 position, float seconds) {
    const Ref<Object> object = GetAt(position);
    // The UseRef stands for this use of the copy only. TakeSpare begins a new use, so a late timer
    // cannot take the copy from its next holder.
    owner.After(seconds, [taken = UseRef<Object>(object)] { ReturnToPool(taken.Get()); });
    return object;
}

void ObjectPool::ReturnObject(const Ref<Object>& obj) {
    // An object that was moved under another parent comes home here, keeping its place in the
    // world.
    if (obj && obj->Parent() != &Self()) obj->SetParent(Self(), Keep::World);
    ReturnObjectWithoutGetcomponent(obj);
}

void ObjectPool::ReturnObjectWithoutGetcomponent(const Ref<Object>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    Ref<PooledObject> marker = obj->Get<PooledObject>();
    // An unmarked object is adopted. One that is marked already keeps its own Pool, even when it
    // is queued here.
    if (!marker) (marker = obj->Add<PooledObject>())->Pool = this;
    // A second entry in a queue would deal one object to two holders.
    if (marker->queuedIn) return;
    marker->queuedIn = this;
    instances.push_back(obj);
}

Routine ObjectPool::AsyncInit() {
    // Spares already waiting count: with 2 queued and an InitialSize of 5, three are made.
    for (auto count = std::ssize(instances); count < InitialSize; ++count) {
        ReturnObjectWithoutGetcomponent(MakeCopy());
        co_await NextFrame();
    }
    co_await NextFrame();
}

void ObjectPool::Reset() {
    // Each to its own pool: a cover rides on a bubble, and must not be dealt as one.
    for (const Ref<PooledObject>& marker : Self().GetAllInChildren<PooledObject>()) ReturnToPool(marker->Self());
}

void ObjectPool::ResetWithoutGetComponent() {
    for (const Ref<Object>& child : Self().Children()) {
        // The prototype is a child of the pool too. Queued, it would be dealt out as a copy while
        // MakeCopy still clones from it.
        if (child != prototype) ReturnObjectWithoutGetcomponent(child);
    }
}

void ObjectPool::ClearData() {
    // The objects themselves are not destroyed. Without its queue mark, each can be returned and
    // queued again.
    for (const Ref<Object>& spare : std::exchange(instances, {})) {
        if (spare) spare->Get<PooledObject>()->queuedIn = {};
    }
}

void PooledObject::Bind(Fields& fields) { fields.Optional("Pool", Pool); }

void ReturnToPool(const Ref<Object>& object) {
    const Ref<PooledObject> marker = object ? object->Get<PooledObject>() : nullptr;
    if (marker && marker->Pool) marker->Pool->ReturnObject(object);
}

void AutoKillPooled::Bind(Fields& fields) { fields.Optional("Delay", Delay); }

void AutoKillPooled::OnEnable() {
    // OnDisable stops this wait, so a copy that goes back early gets the full Delay at its next
    // use.
    wait = After(Delay, [this] { ReturnToPool(Self()); });
}

}  // namespace orbwright
