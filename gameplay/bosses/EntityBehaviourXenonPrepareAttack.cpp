/*
 * Runs the opening step of a cycle as a coroutine started by the constructor: one wait, then all
 * the work in a single pass. The phase comes from the face's controller and decides both the
 * hull's patrol and the cannons' fire, so it is read before either is touched. Destroy stops the
 * coroutine if it is still waiting.
 */
#include "gameplay/bosses/EntityBehaviourXenonPrepareAttack.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "gameplay/bosses/EntityBehaviourXenonCannonController.h"
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

using T = EntityBehaviourType;

namespace {

// From this phase on the cannons use their fast fire.
constexpr int kFastCannonsAbove = 7;

}  // namespace

EntityBehaviourXenonPrepareAttack::EntityBehaviourXenonPrepareAttack(
    std::shared_ptr<Brick> face, const BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _bricksController(bricksController),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider) {
    // Without an update provider the routine never starts and the cycle does not open.
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(PrepareAttack());
}

T EntityBehaviourXenonPrepareAttack::PatrolOfPhase(int phase) {
    const bool forward = phase == 3 || phase == 4 || phase == 7 || phase == 8;
    return forward ? T::XenonMoveState4 : T::XenonMoveState1;
}

Base::Routine EntityBehaviourXenonPrepareAttack::PrepareAttack() {
    // The routine is started from the constructor, so the wait lets this behaviour be built and
    // added before the face is stripped.
    co_yield Base::NextFrame{};
    // This behaviour goes with the others; the step finishes on what is
    // held here.
    m_routine = {};
    const std::shared_ptr<Brick> face = _face;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    const BricksController* bricks = _bricksController;
    const auto controller = face->GetBehaviour<EntityBehaviourXenonFaceController>();
    // This removes the running behaviour too. Its Destroy finds m_routine already empty and so
    // does not stop the routine midway. From here on only locals and static methods are used,
    // since the members may be gone.
    face->RemoveAllBehavioursExcept(controller.get());
    int phase = 0;
    if (controller) {
        // Recomputed before it is read; otherwise the last cycle's phase would pick the patrol.
        // Without a controller the phase stays 0.
        controller->AlienPhaseChange();
        phase = controller->Phase();
        controller->SetVulnerable(false);
        controller->RemoveObjectiveTarget();
    }
    if (!bricks || !factory) co_return;
    // A missing hull costs only the patrol: the cannons and the levers still follow.
    if (const std::shared_ptr<Brick> hull = XenonMothership::FindHull(*bricks)) {
        hull->RemoveAllBehaviours();
        Engine::Debug::Log("Xenon phase " + std::to_string(phase));
        factory->AddBehaviour(hull, PatrolOfPhase(phase), {});
    }
    MessWithCannons(*bricks, *factory, phase);
    factory->AddBehaviour(face, T::ReverseLevers, {});
}

void EntityBehaviourXenonPrepareAttack::MessWithCannons(const BricksController& bricks, EntityBehavioursFactory& factory,
                                                        int phase) {
    for (const auto& cannon : XenonMothership::Cannons(bricks)) {
        if (const auto controller = cannon->GetBehaviour<EntityBehaviourXenonCannonController>()) {
            // Strictly above 7, so phase 8, health below three tenths of the start, is the first
            // with fast fire.
            if (phase > kFastCannonsAbove) controller->SwitchToFastDelay();
            if (!controller->Enabled()) controller->SetEnabled(true);
        }
        // Marked even when the cannon has no controller to arm.
        factory.AddBehaviour(cannon, T::SetTargetVisual, {});
    }
}

void EntityBehaviourXenonPrepareAttack::Destroy() {
    // A handle that is still set means the routine has not got past its first frame.
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
