/*
 * Passes an object to the pool manager when there is one and destroys it otherwise; a null object
 * is ignored.
 */
#include "shell/visuals/PooledReturn.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {

using Corvane::Core::ObjectPoolManager;

void ReturnToGenericPool(Engine::GameObject* object) {
    if (!object) return;
    // Instance is used only once Exists has confirmed a manager.
    if (ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->DespawnGeneric(object);
    else Engine::Object::Destroy(object);
}

void ReturnToGenericPoolAfter(Engine::GameObject* object, float seconds) {
    if (!object) return;
    if (ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->DespawnGenericDelayed(object, seconds);
    else Engine::Object::Destroy(object);
}

}  // namespace Vitrel
