#pragma once
// Shows a blowing entity's gust: five times a second a gust effect beside
// the entity, at its position, its right axis turned along the entity's
// physical right axis (away from where it faces).
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EffectsController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourApplyGustVisualEffect : public EntityBehaviour {
public:
    static constexpr float Period = 0.2f;

    EntityBehaviourApplyGustVisualEffect(std::shared_ptr<GameEntity> entity,
                                         Mirel::Common::IUpdateProvider* updateProvider,
                                         EffectsController* effectsController);
    void Destroy() override;

private:
    Base::Routine Blow();

    Mirel::Common::IUpdateProvider* _updateProvider;
    EffectsController* _effectsController;
    Engine::Coroutine _effect;
};

}  // namespace Vitrel::Gameplay::Behaviours
