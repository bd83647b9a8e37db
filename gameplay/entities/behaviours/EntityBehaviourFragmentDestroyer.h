#pragma once
// Swallows the fragments that touch its entity (the bat, the pulling
// brick). The fragments touching during one physics step are handled
// together on the next: each is consumed with its sound, and an explosion
// shows for it unless four already show within one unit of it, so a stream
// of fragments at one spot does not pile up effects.
//
// The batch lives apart from the behaviour: one already waiting when the
// behaviour is removed still runs (its fragments have touched), and ends
// with the entity's scene object.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class EffectsController;
class Fragment;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFragmentDestroyer : public EntityBehaviour {
public:
    static constexpr float EXPLOSION_TRACK_TIME_MAX = 0.125f;
    static constexpr float EPSILON_MAX = 1.0f;
    static constexpr int NEIGHBOR_EXPLOSIONS_COUNT_MAX = 3;

    class ExplosionInfo {
    public:
        Engine::Vector3 Position;
        float TrackTime = 0.0f;  // seconds since the explosion
    };

    // `effectsController` may be null (fragments vanish without explosions).
    EntityBehaviourFragmentDestroyer(std::shared_ptr<GameEntity> entity, EffectsController* effectsController);
    void Destroy() override;

private:
    struct Batch {
        EffectsController* _particlesController = nullptr;
        std::vector<std::shared_ptr<Fragment>> _collidedFragmetnsList;
        std::vector<ExplosionInfo> _explosionsList;
        bool waiting = false;
    };

    void OnCollided(const CollisionInfo& collision);
    static Base::Routine RunBatch(std::shared_ptr<Batch> batch, std::weak_ptr<GameEntity> destroyer);
    static void Consume(Batch& batch, const GameEntity& destroyer);

    std::shared_ptr<Batch> m_batch;
};

}  // namespace Vitrel::Gameplay::Behaviours
