#pragma once
// A brick that sucks: every physics step from the end of its spawn animation
// it pulls bad balls, default balls, fragments and other bricks within its
// radius toward itself, fading to nothing at the radius. Unlike the bat's
// vortex it does brake balls. Its whirl effect is made under the brick's
// visual the first time it acts.
#include <memory>

#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {
class Brick;
class GameEntity;
class LevelEntitiesController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourVortexer final : public EntityBehaviour {
public:
    // force is the authored strength (stored × 0.005 × 10); `fxTemplate` may
    // be null (no effect shown).
    EntityBehaviourVortexer(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                            LevelEntitiesController* levelEntitiesController, EntityTemplate fxTemplate, float force,
                            float maxRadius);

    float Force() const { return _force; }
    // The whirl effect's instance; null until the brick first acts.
    Engine::Transform* FxInstance() const { return fxInstance.get(); }

    void Destroy() override;

private:
    void OnFixedUpdate();
    void Pull(GameEntity& target) const;

    LevelEntitiesController* _levelEntitiesController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _force;
    float _maxRadius;
    EntityTemplate _fxTemplate;
    Brick* _brick;
    // Not removed by Destroy: the effect goes with the brick's scene object.
    Engine::Ref<Engine::Transform> fxInstance;
};

}  // namespace Vitrel::Gameplay::Behaviours
