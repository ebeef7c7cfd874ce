// A behaviour or a look on an object. Override the hooks that you need; one that is not overridden costs nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/object.h"

namespace orbwright::engine {

struct DrawState;

class Component : public Scope {
public:
    // Names the fields that templates set and copies take over, and the handlers that templates and clips may call.
    // It is called often and for several purposes, so it must do nothing else. A subclass calls its base's first.
    virtual void Bind(Fields& /*fields*/) {}
    // Checks the bound values once the whole template is built. What it throws is reported with the file and line.
    virtual void Validate() const {}

    // The object that carries this component. Not yet available in the constructor.
    Object& Self() const { return *object; }
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    Ticket CurrentUse() const { return object->CurrentUse(); }
    // Without its namespaces: "WinPopup".
    std::string ClassName() const;
    std::string Describe() const override;

    // For the walk that puts the scene in drawing order: a component may change what its object passes down, or be
    // drawn.
    virtual void ShapeDrawing(DrawState& /*state*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    // Once, when the object first becomes active. All the creation hooks of a template or scene precede its enable
    // hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    // The scene is still whole.
    virtual void OnQuit() {}

    // OnAnimate is called only between SetAnimating(true) and SetAnimating(false).
    void SetAnimating(bool value);

private:
    friend class Object;
    friend class World;
    friend class TreeBuilder;

    enum class Tick : std::uint8_t { Fixed, Update, Animate, Late };
    static constexpr std::uint8_t Bit(Tick tick) { return 1U << static_cast<unsigned>(tick); }

    // Each default takes the component off that list for good; they are private so that no override calls them.
    virtual void OnFixedUpdate() { wantedTicks &= ~Bit(Tick::Fixed); }
    virtual void OnUpdate() { wantedTicks &= ~Bit(Tick::Update); }
    virtual void OnLateUpdate() { wantedTicks &= ~Bit(Tick::Late); }
    // After the tweens, for animators, rigs and particles. Unlike the others it does not wait for OnStart.
    virtual void OnAnimate() {}

    bool MayRunRoutines() const override { return object->IsActive(); }

    void RunHook(void (Component::*hook)());
    void CreateIfDue();
    void EnableOrDisableIfDue();

    Object* object = nullptr;
    ComponentFactory factory = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    std::uint8_t wantedTicks = Bit(Tick::Fixed) | Bit(Tick::Update) | Bit(Tick::Late);
    std::uint8_t listedTicks = 0;
};

}  // namespace orbwright::engine
