/*
 * Lists roots as non-owning pointers; the destructor is defined here because destroying them needs
 * the complete GameObject.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& r : m_roots) roots.push_back(r.get());
    return roots;
}

}  // namespace Engine
