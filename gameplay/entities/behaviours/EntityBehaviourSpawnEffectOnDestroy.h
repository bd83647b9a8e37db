#pragma once
// Leaves an effect where its entity died in play (a shard's impact): a copy
// of the template from the generic pool beside the entity, with its pose
// and size. A cleanup leaves none.
#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSpawnEffectOnDestroy final : public EntityBehaviour {
public:
    // `effectTemplate` may be null (nothing is left).
    EntityBehaviourSpawnEffectOnDestroy(std::shared_ptr<GameEntity> entity, Engine::GameObject* effectTemplate);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* entity, bool isIngame);

    Engine::Ref<Engine::GameObject> m_effectTemplate;
};

}  // namespace Vitrel::Gameplay::Behaviours
