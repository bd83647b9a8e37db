/*
 * Pushes the face by force along a path that is drawn once, at construction. The constructor both
 * fills the point list and subscribes the fixed step, so the run starts without a further call.
 * After that the index is all that changes, until the step past the last point or Destroy ends the
 * subscription.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossFreakOut.h"

#include "base/Random.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourFreezeBossFreakOut::EntityBehaviourFreezeBossFreakOut(std::shared_ptr<GameEntity> entity,
                                                                     Mirel::Common::IUpdateProvider* updateProvider,
                                                                     float minForce, Engine::Vector3 freakOutForce,
                                                                     Targets targets)
    : EntityBehaviour(std::move(entity)),
      _updateProvider(updateProvider),
      _minForce(minForce * ForceScale),
      _freakOutForce(freakOutForce * ForceScale) {
    // Even indices take the left target: with the default targets, x runs 35, -35, 35, -35, 35. A
    // count of zero leaves the list empty, and the first step reports the end.
    for (int i = 0; i < targets.bounces; ++i)
        _pointsToFreakOut.emplace_back(i % 2 == 0 ? targets.left : targets.right,
                                       Base::Random::Range(targets.bottom, targets.top), 0.0f);
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFreezeBossFreakOut::OnFixedUpdate));
}

void EntityBehaviourFreezeBossFreakOut::OnFixedUpdate() {
    if (_freakOutPointIndex >= static_cast<int>(_pointsToFreakOut.size())) {
        // Leaving the fixed update first keeps a later step from raising the event again.
        Unsubscribe();
        FreakOutDone.Invoke(this);
        return;
    }
    GameEntity& face = gameEntity();
    const Engine::Vector3 point = _pointsToFreakOut[_freakOutPointIndex];
    const float d = Engine::Vector3::Distance(face.WorldPosition(), point);
    // The push grows with distance: 40 units away it is 40 times the scaled force. At exactly 10
    // the point counts as reached, and that step gives no push.
    if (d > ReachedDistance) face.AccelerateToPoint(_freakOutForce * d, point, _minForce);
    else ++_freakOutPointIndex;
}

void EntityBehaviourFreezeBossFreakOut::Unsubscribe() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFreezeBossFreakOut::OnFixedUpdate));
}

void EntityBehaviourFreezeBossFreakOut::Destroy() {
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
