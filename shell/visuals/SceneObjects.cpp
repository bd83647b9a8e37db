/*
 * Stateless helpers that copy an object under a parent, clear a transform's children and switch an
 * object on or off.
 */
#include "shell/visuals/SceneObjects.h"

#include "core/TransformUtils.h"

namespace Vitrel {

Engine::GameObject* SceneObjects::InstantiateInParent(const Engine::GameObject* source, Engine::Transform* parent,
                                                      bool resetLocalScale) {
    if (!source) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, parent);
    Engine::Transform* t = copy->transform();
    // Set after the copy has its parent, because local values are relative to it.
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalRotation(Engine::Quaternion::identity());
    if (resetLocalScale) t->SetLocalScale(Engine::Vector3::one());
    return copy;
}

void SceneObjects::DestroyChildren(Engine::Transform* transform) {
    Corvane::Core::TransformUtils::DestroyChildren(transform, true);
}

void SceneObjects::SetActiveSafe(Engine::GameObject* sceneObject, bool active) {
    // A pointer can be non-null while its object is already destroyed, so both are checked before
    // the flag is read.
    if (sceneObject && !sceneObject->IsDestroyed() && sceneObject->activeSelf() != active) sceneObject->SetActive(active);
}

}  // namespace Vitrel
