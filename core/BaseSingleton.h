#pragma once
// Component singletons: one live component of class T behind T::Instance().
// Each of the three concrete bases fixes, through its `SingletonFlags`,
// whether a missing instance may be searched for in the loaded scenes,
// created on demand, and kept across scene loads:
//
//     class TimerManager : public Corvane::Core::Singleton<TimerManager> { ... };
//
// Subclasses that override Awake or OnDestroy call the base first.
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/CreationFlags.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {

namespace SingletonDetail {
// The class name without its namespace, as scene objects are named.
std::string ShortName(const std::string& qualified);
std::string JoinObjectNames(const std::vector<Engine::GameObject*>& objects);
}  // namespace SingletonDetail

template <typename T>
class BaseSingleton : public Engine::Behaviour {
public:
    // Creation, per-frame and teardown hooks run before ordinary components.
    static constexpr int DefaultExecutionOrder = -31998;

    static T* Instance() {
        if (Live()) return s_instance;
        if (!Engine::Application::Current()) return nullptr;  // not in play
        const CreationFlags flags = CachedAttributes();
        if (HasFlag(flags, CreationFlags::AllowFindObjects)) {
            std::vector<T*> found = Engine::FindObjectsOfType<T>();
            if (found.size() == 1) {
                s_instance = found[0];
                return s_instance;
            }
            if (found.size() > 1) {
                std::vector<Engine::GameObject*> objects;
                for (T* t : found) objects.push_back(t->gameObject());
                throw Base::InvalidOperationException(Base::Format("Multiple instances of {0} attached to {1} objects: ",
                                                                   ClassName(), SingletonDetail::JoinObjectNames(objects)));
            }
        }
        if (!HasFlag(flags, CreationFlags::AllowAutomaticCreation)) {
            throw Base::InvalidOperationException(
                Base::Format("Creating Singleton: {0} these should be instantiated in the scene not at runtime", ClassName()));
        }
        Engine::GameObject* object = Engine::GameObject::Create(ClassName());
        T* created = object->AddComponent<T>();  // Awake registers it
        s_instance = created;
        return s_instance;
    }

    // Whether a live component is registered; never searches or creates.
    static bool Exists() { return Live(); }

    void Awake() override {
        if (Live() && s_instance != this) {
            Engine::Object::Destroy(this);
            throw Base::InvalidOperationException(
                Base::Format("Multiple instances of singleton (type:{0}) detected! Very strange!", ClassName()));
        }
        s_instance = static_cast<T*>(this);
        if (HasFlag(CachedAttributes(), CreationFlags::DontDestroyOnLoad)) {
            transform()->SetParent(nullptr, true);
            Engine::Object::DontDestroyOnLoad(gameObject());
        }
    }

    // Clears the registration whichever component of class T goes, including
    // a rejected duplicate.
    void OnDestroy() override { s_instance = nullptr; }

protected:
    BaseSingleton() = default;

private:
    static bool Live() { return s_instance && !s_instance->IsDestroyed() && !s_instance->IsMarkedForDestroy(); }

    static std::string ClassName() { return SingletonDetail::ShortName(Engine::ComponentType::Of<T>().name); }

    static CreationFlags CachedAttributes() {
        if constexpr (requires { T::SingletonFlags; }) {
            return T::SingletonFlags;
        } else {
            throw Base::InvalidOperationException(
                Base::Format("Creating Singleton: {0}. Singleton is missing SingletonFlagsAttribute!", ClassName()));
        }
    }

    inline static T* s_instance = nullptr;
};

// Placed in a scene; never searched for or created; dies with its scene.
template <typename T>
class SceneSingleton : public BaseSingleton<T> {
public:
    static constexpr CreationFlags SingletonFlags = CreationFlags::None;
};

// Taken from the loaded scenes when present, else created; survives scene loads.
template <typename T>
class Singleton : public BaseSingleton<T> {
public:
    static constexpr CreationFlags SingletonFlags =
        CreationFlags::AllowAutomaticCreation | CreationFlags::AllowFindObjects | CreationFlags::DontDestroyOnLoad;
};

// Never searched; created on first access as an object of its own; survives scene loads.
template <typename T>
class SingletonBehaviour : public BaseSingleton<T> {
public:
    static constexpr CreationFlags SingletonFlags =
        CreationFlags::AllowAutomaticCreation | CreationFlags::DontDestroyOnLoad;
};

}  // namespace Corvane::Core
