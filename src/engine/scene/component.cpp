/*
 * Takes a component through its life: created once, when its object is first active, and from then
 * on live just while it is enabled on an active object. Each flag is set before its hook runs, so
 * a hook that sets off the same check again does not run twice.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace orbwright::engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before the component has an object, only the flag is kept.
    if (object != nullptr) EnableOrDisableIfDue();
}

std::string Component::ClassName() const { return ShortClassName(typeid(*this)); }

std::string Component::Describe() const { return object->Path() + " (" + ClassName() + ")"; }

void Component::SetAnimating(bool value) {
    if (!value) {
        wantedTicks &= ~Bit(Tick::Animate);
        return;
    }
    wantedTicks |= Bit(Tick::Animate);
    // A component that is not live is enlisted later, when EnableOrDisableIfDue makes it live.
    if (live) Shared<World>().Enlist(*this);
}

void Component::RunHook(void (Component::*hook)()) {
    Contain([this] { return Describe(); }, [&] { (this->*hook)(); });
}

void Component::CreateIfDue() {
    if (created || !object->IsActive()) return;
    created = true;
    RunHook(&Component::OnCreate);
}

void Component::EnableOrDisableIfDue() {
    const bool due = created && enabled && object->IsActive();
    if (due == live) return;
    live = due;
    if (live) {
        auto& world = Shared<World>();
        world.Enlist(*this);
        if (!started) world.QueueStart(*this);
    }
    RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace orbwright::engine
