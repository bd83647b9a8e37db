#include "engine/runtime/Object.h"

#include <atomic>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {
// Ids grow from 1 in creation order; the engine also uses them to order
// components created earlier before later ones.
int32_t NextInstanceId() {
    static std::atomic<int32_t> s_next{1};
    return s_next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : m_instanceId(NextInstanceId()) {}
Object::Object(const Object& other)
    : Base::Lifetime(other), m_instanceId(NextInstanceId()), m_hideFlags(other.m_hideFlags) {}

void Object::Destroy(Object* obj) {
    if (!obj || obj->IsDestroyed() || obj->m_markedForDestroy) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    Application* app = Application::Current();
    if (!VITREL_CHECK(app != nullptr)) return;
    obj->m_markedForDestroy = true;
    app->QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    Application* app = Application::Current();
    if (!go || go->IsDestroyed() || !app || !go->scene()) return;
    // The whole tree goes: only a root can change scene.
    GameObject* root = go->transform()->root()->gameObject();
    app->scenes().MoveGameObjectToScene(root, &app->scenes().dontDestroyOnLoadScene());
}

}  // namespace Engine
