/*
 * Runs a timed entrance as one coroutine on this component: PlayAnim starts it, and Spawn toggles
 * the children, plays the animation and finally gives the children away.
 */
#include "shell/visuals/FlowerBossSpawnHelper.h"

#include <vector>

#include "engine/runtime/GameObject.h"

namespace Vitrel {

namespace {

// Collects the children up front, because reparenting while walking by index would shift the
// remaining ones and skip some.
std::vector<Engine::Transform*> Children(Engine::Transform* t) {
    std::vector<Engine::Transform*> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}

}  // namespace

Engine::Coroutine FlowerBossSpawnHelper::PlayAnim() { return StartCoroutine(Spawn()); }

Base::Routine FlowerBossSpawnHelper::Spawn() {
    for (Engine::Transform* child : Children(transform())) child->gameObject()->SetActive(false);
    co_yield Base::WaitForSeconds{kHiddenSeconds};
    for (Engine::Transform* child : Children(transform())) child->gameObject()->SetActive(true);
    if (_animator) _animator->Play("Spawn");
    co_yield Base::WaitForSeconds{kSpawnSeconds};
    Engine::Transform* parent = transform()->parent();
    // The children must leave before the object is destroyed, or they would go with it.
    for (Engine::Transform* child : Children(transform())) child->SetParent(parent);
    Engine::Object::Destroy(gameObject());
}

}  // namespace Vitrel
