#pragma once
// The octopus's face: a hit on it by player one's side (a ball or anything
// else that player one's bat owns) makes the head flee one frame later, the
// boss visuals flinch and the head cries out. The face looks for its head
// 0.2 s after it is made (the first entity its joints hold); before that,
// hits are ignored, and without a head the behaviour takes itself off. For
// the life of the fight the solver's angular correction is raised, and
// lowered again when the behaviour goes.
#include <memory>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
class Brick;
class EntityBehavioursFactory;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourOctopusFaceHit final : public EntityBehaviour {
public:
    static constexpr float FindPartsDelay = 0.2f;
    static constexpr float FightAngularCorrection = 8.0f;
    static constexpr float AngularCorrectionAfter = 0.01f;

    EntityBehaviourOctopusFaceHit(std::shared_ptr<Brick> face, Mirel::Common::IUpdateProvider* updateProvider,
                                  BatsController* batsController,
                                  std::shared_ptr<EntityBehavioursFactory> behavioursFactory);
    void Destroy() override;

    const std::shared_ptr<Brick>& Head() const { return _head; }

private:
    void FindParts();
    void OnCollided(const CollisionInfo& collision);

    std::shared_ptr<Brick> _face;
    std::shared_ptr<Brick> _head;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    std::vector<Engine::Coroutine> _routines;
};

}  // namespace Vitrel::Gameplay::Behaviours
