#pragma once
// The face's freak-out: a run through a row of points that alternate
// between the left and the right target, each at a random height between
// the bottom and the top target. Every physics step the face is pushed
// toward the current point until it is within 10 units, then on to the
// next; after the last one FreakOutDone is raised once.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFreezeBossFreakOut final : public EntityBehaviour {
public:
    static constexpr float ForceScale = 0.005f;
    static constexpr float ReachedDistance = 10.0f;

    struct Targets {
        int bounces = 5;
        float top = 30.0f;
        float bottom = 10.0f;
        float right = -35.0f;
        float left = 35.0f;
    };

    EntityBehaviourFreezeBossFreakOut(std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider,
                                      float minForce, Engine::Vector3 freakOutForce, Targets targets);
    void Destroy() override;

    const std::vector<Engine::Vector3>& Points() const { return _pointsToFreakOut; }
    int PointIndex() const { return _freakOutPointIndex; }

    Base::Event<EntityBehaviourFreezeBossFreakOut*> FreakOutDone;

private:
    void OnFixedUpdate();
    void Unsubscribe();

    int _freakOutPointIndex = 0;
    std::vector<Engine::Vector3> _pointsToFreakOut;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _minForce;
    Engine::Vector3 _freakOutForce;
};

}  // namespace Vitrel::Gameplay::Behaviours
