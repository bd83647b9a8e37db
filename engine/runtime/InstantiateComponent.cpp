#include "engine/runtime/InstantiateComponent.h"

#include <typeinfo>

#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

// Position of `c` among the components of its own class on its object.
int OrdinalAmongSameClass(const Component& c) {
    const GameObject* object = c.gameObject();
    int ordinal = 0;
    for (size_t i = 0; i < object->componentCount(); ++i) {
        const Component* other = object->GetComponentAt(i);
        if (other == &c) return ordinal;
        if (typeid(*other) == typeid(c)) ++ordinal;
    }
    return -1;
}

Component* Counterpart(const Component& original, GameObject* copy) {
    if (!copy) return nullptr;
    int wanted = OrdinalAmongSameClass(original);
    int ordinal = 0;
    for (size_t i = 0; i < copy->componentCount(); ++i) {
        Component* c = copy->GetComponentAt(i);
        if (typeid(*c) != typeid(original)) continue;
        if (ordinal++ == wanted) return c;
    }
    // The class could not be copied (Instantiate has warned): a copy without
    // the component is of no use to the caller.
    Object::DestroyImmediate(copy);
    return nullptr;
}

bool CanCopy(const Component& original) {
    if (original.gameObject() && !original.IsDestroyed()) return true;
    Debug::LogError("Instantiate: the component to copy is destroyed or belongs to no object");
    return false;
}

}  // namespace

Component* InstantiateComponent(const Component& original, Transform* parent) {
    if (!CanCopy(original)) return nullptr;
    return Counterpart(original, Object::Instantiate(*original.gameObject(), parent));
}

Component* InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!CanCopy(original)) return nullptr;
    return Counterpart(original, Object::Instantiate(*original.gameObject(), position, rotation, parent));
}

}  // namespace Engine
