#pragma once
// For behaviours that must still act when their entity dies although the
// entity removes all its behaviours first (the bomb, the shake on death):
// the entity's Destroyed holds the behaviour itself, so it lives until the
// event has been raised, whatever else let go of it.
//
//     bomb->m_onDestroyed = ListenToDestroyed(bomb, &EntityBehaviourBomb::OnDestroyed);
//     ... in OnDestroyed: StopListening(gameEntity(), m_onDestroyed);
#include <memory>

#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

template <typename T>
IDestroyable::DestroyHandler ListenToDestroyed(const std::shared_ptr<T>& behaviour,
                                               void (T::*method)(IDestroyable*, bool)) {
    IDestroyable::DestroyHandler handler(
        [behaviour, method](IDestroyable* entity, bool isIngame) { ((*behaviour).*method)(entity, isIngame); });
    behaviour->gameEntity().Destroyed.Add(handler);
    return handler;
}

// Unsubscribes and drops the behaviour's own copy (which holds the behaviour).
inline void StopListening(GameEntity& entity, IDestroyable::DestroyHandler& handler) {
    entity.Destroyed.Remove(handler);
    handler = {};
}

}  // namespace Vitrel::Gameplay::Behaviours
