#include "shell/platform/PlatformSceneObject.h"

#include "engine/runtime/GameObject.h"

namespace VT {

bool LumoraSceneObjectHandler::s_initialised = false;

void RuntimePlatformSceneObject::Awake() {
    // On its platforms the object stays and only this component goes.
    if (IsActive()) {
        Engine::Object::Destroy(this);
        return;
    }
    // The engine cannot free an object while it is waking its components, so
    // immediate removal takes the object out of play at once (no component
    // of it runs a frame) and frees it at the end of the frame.
    if (m_destroyImmediate) gameObject()->SetActive(false);
    Engine::Object::Destroy(gameObject());
}

void LumoraSceneObjectHandler::Awake() {
    if (!s_initialised) {
        if (m_prefab && m_prefab->root() != nullptr) {
            Engine::GameObject* instance = m_prefab->Instantiate();
            Engine::Object::DontDestroyOnLoad(instance);
        }
        s_initialised = true;
    }
    Engine::Object::Destroy(gameObject());
}

}  // namespace VT
