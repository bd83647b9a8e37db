#pragma once
// Small scene-object conveniences.
#include <type_traits>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {

class SceneObjects {
public:
    // A copy of `source` under `parent` at local position zero with identity
    // local rotation; its local scale becomes one only when `resetLocalScale`.
    static Engine::GameObject* InstantiateInParent(const Engine::GameObject* source, Engine::Transform* parent,
                                                   bool resetLocalScale = true);
    // The copy's component matching `source` (null when there is none).
    template <typename T>
        requires std::is_base_of_v<Engine::Component, T>
    static T* InstantiateInParent(const T* source, Engine::Transform* parent, bool resetLocalScale = true) {
        if (!source) return nullptr;
        Engine::GameObject* copy = InstantiateInParent(source->gameObject(), parent, resetLocalScale);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    // Destroys every child's object now, last child first.
    static void DestroyChildren(Engine::Transform* transform);
    // Sets the object's own active flag when the object exists and the flag differs.
    static void SetActiveSafe(Engine::GameObject* sceneObject, bool active);
};

}  // namespace Vitrel
