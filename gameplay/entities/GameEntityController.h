#pragma once
// The common base of the per-kind entity controllers: creates nothing itself
// but registers what the kind's spawn operations construct, keeps the live
// entities in spawn order, ticks them on the physics step and tells
// listeners when one is added, is about to go and has gone.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

class GameEntityController {
public:
    GameEntityController(Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* gameEntitiesObject);
    virtual ~GameEntityController();
    GameEntityController(const GameEntityController&) = delete;
    GameEntityController& operator=(const GameEntityController&) = delete;

    // Registers a newly constructed entity: listed, ticked on the fixed step,
    // EntitySpawned raised, destroy events hooked. Every spawn operation ends here.
    template <typename T>
        requires std::is_base_of_v<GameEntity, T>
    std::shared_ptr<T> SpawnFinish(std::shared_ptr<T> entity) {
        Register(entity);
        return entity;
    }

    // A copy of the live entities, safe to walk while entities die.
    std::vector<std::shared_ptr<GameEntity>> SpawnedReadonly() const { return m_spawned; }
    int SpawnedCount() const { return static_cast<int>(m_spawned.size()); }
    Engine::Transform* GameEntitiesObject() const { return m_gameEntitiesObject.get(); }
    Mirel::Common::IUpdateProvider* UpdateProvider() const { return m_updateProvider; }

    virtual void OnEntityPreDestroy(IDestroyable* entity, bool isIngame);
    virtual void OnEntityDestroyed(IDestroyable* entity, bool isIngame);
    virtual void ShowLevelComplete();
    // Drops the EntitySpawned and EntityDestroyed listeners, then Clear.
    virtual void Destroy();
    // Cleanup destruction of every live entity (not vetoable).
    void Clear();

    Base::Event<const std::shared_ptr<GameEntity>&> EntitySpawned;
    Base::Event<const std::shared_ptr<GameEntity>&, bool> EntityPreDestroyed;
    Base::Event<const std::shared_ptr<GameEntity>&, bool> EntityDestroyed;

protected:
    std::vector<std::shared_ptr<GameEntity>>& Spawned() { return m_spawned; }

private:
    void Register(const std::shared_ptr<GameEntity>& entity);
    // The listed entity behind an event's sender, or null.
    std::shared_ptr<GameEntity> Find(IDestroyable* entity) const;

    std::vector<std::shared_ptr<GameEntity>> m_spawned;
    Engine::Ref<Engine::Transform> m_gameEntitiesObject;
    Mirel::Common::IUpdateProvider* m_updateProvider;
};

}  // namespace Vitrel::Gameplay
