#pragma once
// Instantiating a component: the component's whole scene object is copied
// (as Object::Instantiate does) and the copy's counterpart of the component
// is returned.
//
//   Spin* copy = Engine::InstantiateComponent(*spinOnTemplate, parent);
//
// The counterpart is the component at the same place among the copied
// object's components of the same class, so objects carrying several
// components of one class copy correctly.
#include <type_traits>

#include "engine/runtime/GameObject.h"

namespace Engine {

// The copy's counterpart of `original`; null when the object cannot be
// copied or the component's class cannot be (it is then left out of the copy).
Component* InstantiateComponent(const Component& original, Transform* parent = nullptr);
Component* InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation,
                                Transform* parent = nullptr);

template <typename T>
    requires std::is_base_of_v<Component, T>
T* InstantiateComponent(const T& original, Transform* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateComponent(static_cast<const Component&>(original), parent));
}
template <typename T>
    requires std::is_base_of_v<Component, T>
T* InstantiateComponent(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return dynamic_cast<T*>(
        InstantiateComponent(static_cast<const Component&>(original), position, rotation, parent));
}

}  // namespace Engine
