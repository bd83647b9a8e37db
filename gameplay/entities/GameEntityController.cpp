/*
 * Keeps the list of live entities of one kind and ties each to the fixed update and to the
 * controller's own events. Register lists an entity, subscribes its Update and listens to its
 * PreDestroy and Destroyed events. When those fire, the controller passes them on as
 * EntityPreDestroyed and EntityDestroyed, and on the second it also drops the entity from the list
 * and the update.
 */
#include "gameplay/entities/GameEntityController.h"

#include <algorithm>

namespace Vitrel::Gameplay {
namespace {

// Built afresh for each call; subscribing and unsubscribing match because both name the same
// entity and method. It holds a raw pointer, so it must be unsubscribed before the entity goes.
Base::Action TickOf(GameEntity* entity) { return Base::Action(entity, &GameEntity::Update); }

}  // namespace

GameEntityController::GameEntityController(Mirel::Common::IUpdateProvider* updateProvider,
                                           Engine::Transform* gameEntitiesObject)
    : m_gameEntitiesObject(gameEntitiesObject), m_updateProvider(updateProvider) {}

GameEntityController::~GameEntityController() {
    // Entities still listed must not keep calling into a gone controller.
    for (const auto& entity : m_spawned) {
        entity->PreDestroy.Remove(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityPreDestroy));
        entity->Destroyed.Remove(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityDestroyed));
        if (m_updateProvider) m_updateProvider->UnsubscribeFixedUpdate(TickOf(entity.get()));
    }
}

void GameEntityController::Register(const std::shared_ptr<GameEntity>& entity) {
    if (!entity) return;
    m_spawned.push_back(entity);
    // The most derived Update runs: the delegate calls through the virtual.
    if (m_updateProvider) m_updateProvider->SubscribeFixedUpdate(TickOf(entity.get()));
    EntitySpawned.Invoke(entity);
    entity->PreDestroy.Add(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityPreDestroy));
    entity->Destroyed.Add(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityDestroyed));
}

std::shared_ptr<GameEntity> GameEntityController::Find(IDestroyable* entity) const {
    for (const auto& e : m_spawned)
        if (static_cast<IDestroyable*>(e.get()) == entity) return e;
    // An entity no longer in the list is still resolved, through its own shared_from_this.
    return dynamic_cast<GameEntity*>(entity) ? dynamic_cast<GameEntity*>(entity)->shared_from_this() : nullptr;
}

void GameEntityController::OnEntityPreDestroy(IDestroyable* entity, bool isIngame) {
    std::shared_ptr<GameEntity> found = Find(entity);
    if (!found) return;
    // Removed on the first call, so one registration raises EntityPreDestroyed at most once.
    found->PreDestroy.Remove(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityPreDestroy));
    EntityPreDestroyed.Invoke(found, isIngame);
}

void GameEntityController::OnEntityDestroyed(IDestroyable* entity, bool isIngame) {
    std::shared_ptr<GameEntity> found = Find(entity);
    if (!found) return;
    auto it = std::find(m_spawned.begin(), m_spawned.end(), found);
    if (it != m_spawned.end()) m_spawned.erase(it);  // the others keep their order
    found->Destroyed.Remove(IDestroyable::DestroyHandler(this, &GameEntityController::OnEntityDestroyed));
    if (m_updateProvider) m_updateProvider->UnsubscribeFixedUpdate(TickOf(found.get()));
    // Raised last, so listeners find the entity already out of the list and the update; the local
    // pointer keeps it alive for them.
    EntityDestroyed.Invoke(found, isIngame);
}

void GameEntityController::ShowLevelComplete() {
    for (const auto& entity : SpawnedReadonly()) entity->ShowLevelComplete();
}

void GameEntityController::Destroy() {
    // Cleared first, so listeners of these two events hear nothing of the cleanup;
    // EntityPreDestroyed is still raised.
    EntitySpawned.Clear();
    EntityDestroyed.Clear();
    Clear();
}

void GameEntityController::Clear() {
    // Passing false takes down indestructible entities as well. Each call comes back through
    // OnEntityDestroyed, which erases from m_spawned while this loop is running.
    for (const auto& entity : SpawnedReadonly()) entity->Destroy(false);
}

}  // namespace Vitrel::Gameplay
