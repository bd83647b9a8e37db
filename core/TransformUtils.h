#pragma once
// Hierarchy paths and walks over scene objects.
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Corvane::Core {

class TransformUtils {
public:
    // Names of the object and its ancestors, root first, joined by "/".
    static std::string GetFullPath(const Engine::Transform* transform);
    // The same, stopping below `root` (not named); the full path when `root`
    // is not an ancestor.
    static std::string GetFullPathToRoot(const Engine::Transform* transform, const Engine::Transform* root);
    // Destroys every child's object, last child first; at once or at the end of the frame.
    static void DestroyChildren(Engine::Transform* transform, bool immediate);
    // The object's layer, then each child's, depth first (the name is spelled so).
    static void SetLayerRecusively(Engine::GameObject* sceneObject, int layer);
};

}  // namespace Corvane::Core
