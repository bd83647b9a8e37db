#pragma once
// The pairs of one Instantiate: each object and component of the original
// tree with its counterpart in the copy. A copied component whose fields name
// something in the original tree is re-pointed through this map before the
// copy's hooks run; what the map does not hold (objects outside the tree)
// stays as it was.
#include <map>
#include <type_traits>

#include "engine/runtime/Ref.h"

namespace Engine {

class Component;
class Object;

using CloneMap = std::map<const Object*, Object*>;

// Re-points the references held by one component of a fresh copy. The content
// layer installs the hook that walks a component's registered fields.
using CloneReferenceHook = void (*)(Component& copy, const CloneMap& map);

namespace CloneDetail {
template <typename T>
const Object* AsObject(T* value) {
    if constexpr (std::is_base_of_v<Object, T>) return value;
    else return dynamic_cast<const Object*>(value);
}
}  // namespace CloneDetail

// Points `value` at its copy when it names part of the original tree; true
// when it changed.
template <typename T>
bool RepointClone(T*& value, const CloneMap& map) {
    if (!value) return false;
    auto it = map.find(CloneDetail::AsObject(value));
    if (it == map.end()) return false;
    value = dynamic_cast<T*>(it->second);
    return true;
}

template <typename T>
bool RepointClone(Ref<T>& value, const CloneMap& map) {
    T* raw = value.get();
    if (!RepointClone(raw, map)) return false;
    value = Ref<T>(raw);
    return true;
}

}  // namespace Engine
