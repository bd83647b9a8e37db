#include "core/TransformUtils.h"

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace Corvane::Core {

std::string TransformUtils::GetFullPath(const Engine::Transform* transform) { return GetFullPathToRoot(transform, nullptr); }

std::string TransformUtils::GetFullPathToRoot(const Engine::Transform* transform, const Engine::Transform* root) {
    std::vector<const Engine::Transform*> chain;
    bool reachedRoot = false;
    for (const Engine::Transform* t = transform; t; t = t->parent()) {
        if (root && t == root) {
            reachedRoot = true;
            break;
        }
        chain.push_back(t);
    }
    if (root && !reachedRoot) return GetFullPath(transform);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->gameObject()->name();
    }
    return path;
}

void TransformUtils::DestroyChildren(Engine::Transform* transform, bool immediate) {
    if (!transform) return;
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = transform->GetChild(i)->gameObject();
        if (immediate) Engine::Object::DestroyImmediate(child);
        else Engine::Object::Destroy(child);
    }
}

void TransformUtils::SetLayerRecusively(Engine::GameObject* sceneObject, int layer) {
    if (!sceneObject) return;
    sceneObject->SetLayer(layer);
    Engine::Transform* t = sceneObject->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecusively(t->GetChild(i)->gameObject(), layer);
}

}  // namespace Corvane::Core
