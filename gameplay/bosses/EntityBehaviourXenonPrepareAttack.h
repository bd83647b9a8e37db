#pragma once
// The start of a mothership cycle, one frame after it is added to the face:
// the face keeps only its controller, the phase is read from its health,
// the face closes (not open to hits, no marker), the ship takes up the
// patrol of the phase, the cannons are armed and marked (the fast fire from
// phase 8 on) and the hull closes.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehaviourType.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonFaceController;

class EntityBehaviourXenonPrepareAttack final : public EntityBehaviour {
public:
    EntityBehaviourXenonPrepareAttack(std::shared_ptr<Brick> face, const BricksController* bricksController,
                                      std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                      Mirel::Common::IUpdateProvider* updateProvider);

    // The ship's patrol in a phase: the forward one in phases 3, 4, 7 and 8.
    static EntityBehaviourType PatrolOfPhase(int phase);

    void Destroy() override;

private:
    Base::Routine PrepareAttack();
    // Arms and marks the cannons for the phase.
    static void MessWithCannons(const BricksController& bricks, EntityBehavioursFactory& factory, int phase);

    std::shared_ptr<Brick> _face;
    const BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
