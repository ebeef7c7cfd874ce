// The bases of the game's shared services. Each instance is made on first use and belongs to the runtime.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace orbwright {

template <class T>
class Manager;
template <class T>
class Proxy;

// Each base below can be made only by the T that it names: a class that derives one under another's name does not
// compile.
template <class T>
class Singleton_Plain {
public:
    static T& Instance() {
        auto& held = Shared<Holder>().m_Instance;
        if (!held) held = std::make_unique<T>();
        return *held;
    }

private:
    Singleton_Plain() {
        if (Shared<Holder>().m_Instance) throw Fault("Can't create singleton instance more than once.");
    }
    friend T;
    // The module bases stand between a manager or proxy and this one.
    friend class Manager<T>;
    friend class Proxy<T>;

    struct Holder {
        std::unique_ptr<T> m_Instance;
    };
};

// Makes the singletons that nobody else may make; they name it as a friend.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateNonPublicConstructorObject() {
        static_assert(!std::is_default_constructible_v<T>, "Non-Public Constructor() not found! in ");
        return std::unique_ptr<T>(new T);
    }

    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        auto made = CreateNonPublicConstructorObject<T>();
        made->OnSingletonInit();
        return made;
    }

    // The T in the scene, or else a new one on a kept object.
    template <class T>
    static Ref<T> CreateMonoSingleton(std::string_view namePrefix = "") {
        if (const Ref<T> found = FindComponent<T>()) return found;
        const Ref<Object> object = Object::Create(std::string(namePrefix) + ShortClassName(typeid(T)));
        object->KeepAcrossScenes();
        return object->Add<T>();
    }
};

template <class T>
class TSingleton {
public:
    static T& Instance() { return *Shared<Holder>().instance; }

private:
    TSingleton() = default;
    friend T;

    struct Holder {
        static_assert(!std::is_default_constructible_v<T>, "class must contain a private constructor");
        std::unique_ptr<T> instance = SingletonCreator::CreateNonPublicConstructorObject<T>();
    };
};

template <class T>
class Singleton {
public:
    // Null once OnApplicationQuit has been called.
    static T* Instance() {
        auto& holder = Shared<Holder>();
        if (!holder.mInstance && !holder.mOnApplicationQuit) holder.mInstance = SingletonCreator::CreateSingleton<T>();
        return holder.mInstance.get();
    }
    static bool IsApplicationQuit() { return Shared<Holder>().mOnApplicationQuit; }
    static void OnApplicationQuit() { Shared<Holder>() = {nullptr, true}; }
    static void OnDestroy() { Shared<Holder>().mInstance.reset(); }

    void OnSingletonInit() {}

private:
    Singleton() = default;
    friend T;

    struct Holder {
        std::unique_ptr<T> mInstance;
        bool mOnApplicationQuit = false;
    };
};

// A component that is found in the scene, or else made. Destroying it only forgets it; once the game quits there is
// none.
template <class T>
class Singleton_Scene : public Component {
public:
    static Ref<T> Instance() {
        if (Runtime::Current().IsQuitting()) return {};
        Ref<T>& held = Shared<Holder>().instance;
        if (!held) held = SingletonCreator::CreateMonoSingleton<T>("(singleton) ");
        return held;
    }

private:
    Singleton_Scene() = default;
    friend T;

    struct Holder {
        Ref<T> instance;
    };
};

// The same, but it is told when it becomes the instance.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (IsApplicationQuit()) return {};
        Ref<T>& held = Shared<Holder>().mInstance;
        if (held) return held;
        held = SingletonCreator::CreateMonoSingleton<T>();
        held->OnSingletonInit();
        return held;
    }
    static bool IsApplicationQuit() { return Runtime::Current().IsQuitting(); }

    virtual void OnSingletonInit() {}
    void Dispose() { Self().Destroy(); }

private:
    MonoSingleton() = default;
    friend T;

    struct Holder {
        Ref<T> mInstance;
    };
};

// The one live T, for components that make themselves known; empty when there is none.
template <class T>
Ref<T>& InstanceSlot() {
    struct Slot {
        Ref<T> instance;
    };
    return Shared<Slot>().instance;
}

}  // namespace orbwright
