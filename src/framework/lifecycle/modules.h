// The bases of the modules that live for the whole run: managers, which may be ticked, and proxies, which never are.
#pragma once

#include "engine/motion/routine.h"
#include "framework/singletons.h"

namespace orbwright {

// A module takes part in an initialisation or reset whose weight is at least its own.
enum class LogicWeight { GAME, ACCOUNT, SYSTEM, ALL };

class Module : public Scope {
public:
    virtual void OnAwake() {}
    virtual void OnInit() {}
    virtual void OnReset() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focus*/) {}
    virtual void OnDestroy() {}

    LogicWeight logicWeight = LogicWeight::GAME;
};

// Runs routines on the root object; without one, does nothing.
class RoutineHost {
public:
    RoutineHandle StartCoroutine(Routine routine) const {
        return root ? root->Start(std::move(routine)) : RoutineHandle();
    }
    static void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllCoroutines() const {
        if (root) root->StopRoutines();
    }

protected:
    Ref<Component> root;
};

class IManager : public Module, public RoutineHost {
public:
    void SetRoot(const Ref<Component>& main, LogicWeight weight) {
        root = main;
        logicWeight = weight;
    }
};

class IProxy : public Module {
public:
    void SetlogicWeight(LogicWeight weight) { logicWeight = weight; }
};

template <class T>
class Manager : public Singleton_Plain<T>, public IManager {
    Manager() = default;
    friend T;
};

template <class T>
class Proxy : public Singleton_Plain<T>, public IProxy {
    Proxy() = default;
    friend T;
};

struct IUpdate {
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};

struct ILateUpdate {
    virtual ~ILateUpdate() = default;
    virtual void OnLateUpdate() = 0;
};

struct IFixedUpdate {
    virtual ~IFixedUpdate() = default;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace orbwright
