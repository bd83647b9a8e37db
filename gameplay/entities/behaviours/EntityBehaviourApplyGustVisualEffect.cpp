/*
 * Runs a coroutine from construction to Destroy that spawns a gust, places and turns it, then
 * waits one period. Without an update provider no coroutine starts and no gust shows.
 */
#include "gameplay/entities/behaviours/EntityBehaviourApplyGustVisualEffect.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourApplyGustVisualEffect::EntityBehaviourApplyGustVisualEffect(
    std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider,
    EffectsController* effectsController)
    : EntityBehaviour(std::move(entity)), _updateProvider(updateProvider), _effectsController(effectsController) {
    if (_updateProvider) _effect = _updateProvider->StartCoroutine(Blow());
}

Base::Routine EntityBehaviourApplyGustVisualEffect::Blow() {
    while (true) {
        // The transform is fetched anew on each round; when it is missing that gust is skipped and
        // the loop goes on.
        Engine::Transform* transform = gameEntity().TransformRef();
        if (_effectsController && transform) {
            if (Engine::GameObject* gust = _effectsController->SpawnGust(transform->parent())) {
                gust->transform()->SetPosition(gameEntity().WorldPosition());
                gust->transform()->SetRight(-gameEntity().FacingDirection());
            }
        }
        // The wait comes after the gust, so the first one is not held back by a period.
        co_yield Base::WaitForSeconds(Period);
    }
}

void EntityBehaviourApplyGustVisualEffect::Destroy() {
    if (_effect) {
        // The loop has no end of its own and uses this object, so it has to be stopped here.
        if (_updateProvider) _updateProvider->StopCoroutineObj(_effect);
        _effect = {};
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
