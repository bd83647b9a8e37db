/*
 * Keeps a hinged chain of bricks as an ordered list of records and lets it sway, shrink, regrow
 * and finally blow up. The list is filled once, when the level-created event calls GetTenticle,
 * and keeps its size from then on; m_tenticleLenght says how many records from the front count as
 * live. A brick's death in play travels from the brick through its record to the controller, which
 * lowers that count, and RespawnBrick raises it again. Destroy hands the live bricks to a
 * coroutine that shares only the ChainReaction state with the controller, so the break-up can go
 * on without it.
 */
#include "gameplay/bosses/EntityBehaviourOctopusTenticlesController.h"

#include <limits>

#include "base/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/WorldMono.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using Controller = EntityBehaviourOctopusTenticlesController;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

// The hinge on the brick's own body that holds `next`; without `next`, its
// first hinge.
Engine::HingeJoint2D* HingeOf(const GameEntity& brick, const GameEntity* next) {
    Engine::Rigidbody2D* body = brick.Rigidbody2D();
    if (!body) return nullptr;
    // A `next` that has no body is treated like no `next`: nextBody stays null and the loop
    // returns the first hinge.
    Engine::Rigidbody2D* nextBody = next ? next->Rigidbody2D() : nullptr;
    const std::vector<Engine::HingeJoint2D*> hinges = body->gameObject()->GetComponents<Engine::HingeJoint2D>();
    for (Engine::HingeJoint2D* hinge : hinges)
        if (!nextBody || hinge->connectedBody() == nextBody) return hinge;
    return nullptr;
}

Engine::Vector3 Forward(const GameEntity& entity) {
    const Engine::Transform* t = entity.TransformRef();
    return t ? t->forward() : Engine::Vector3::forward();
}

}  // namespace

// The running break-up, stoppable by the controller and by the root's
// clean-up after the controller is gone.
struct Controller::ChainReaction {
    Mirel::Common::IUpdateProvider* updateProvider = nullptr;
    Engine::Coroutine routine;
    bool running = false;

    void Stop() {
        // A routine that ran to its end has already cleared the flag, so the provider is only
        // asked to stop one that is still going, and a second Stop does nothing.
        if (running && updateProvider) updateProvider->StopCoroutineObj(routine);
        running = false;
        routine = {};
    }
};

namespace {

// The tentacle breaking up from the root outward. It holds nothing of the
// controller, which is gone by the time it runs.
Base::Routine BreakUp(std::shared_ptr<Controller::ChainReaction> chain, std::vector<std::weak_ptr<Brick>> bricks,
                      BricksController* bricksController, EffectsController* effects, Engine::Ref<WorldMono> world,
                      Engine::Vector3 tipAt, Engine::Vector3 tipFacing, float period) {
    // The pointers are weak, so a brick freed since the start is skipped, as is one already being
    // destroyed. A skipped brick costs no wait, which brings the final blast forward by one
    // period.
    for (const auto& weak : bricks) {
        const std::shared_ptr<Brick> brick = weak.lock();
        if (!brick || brick->IsDestroying()) continue;
        brick->SetIsIndestructible(false);
        if (world && bricksController) bricksController->SpawnRandomDestroyEffect(*brick);
        brick->Destroy(true);
        // Once the world is gone nothing is waited for any more: the remaining bricks go in this
        // same step, without their effects.
        if (world) co_yield Base::WaitForSeconds(period);
    }
    // Cleared ahead of both ways out, so that a later Stop from the root's handler does not reach
    // for a finished routine.
    chain->running = false;
    if (!world) {
        Engine::Debug::LogWarning("World already destroyed!");
        co_return;
    }
    // Place and facing were taken when the break-up started, because the loop above has destroyed
    // the tip brick by now.
    if (effects) effects->SpawnBombExplosion(tipAt, tipFacing);
}

}  // namespace

// -- TenticleSegment ---------------------------------------------------------

Controller::TenticleSegment::TenticleSegment(std::shared_ptr<Brick> entity, std::shared_ptr<Brick> previous,
                                             Engine::HingeJoint2D* joint)
    : m_entity(std::move(entity)), m_previous(std::move(previous)), m_joint(joint) {
    // The root's record has no previous brick and keeps the default respawn data. RespawnBrick
    // refuses index 0, so that data is never used to grow anything.
    if (m_previous) {
        if (const Engine::Transform* at = m_previous->TransformRef()) {
            // Stored in the previous brick's own space, so a regrown brick lands correctly
            // wherever that one has swung to. At scale 1 and unrotated, a brick at (3, 3) after
            // one at (3, 5) is stored as (0, -2); if the previous brick is at (4, 5) later, the
            // new one appears at (4, 3).
            const Engine::Vector3 local = at->InverseTransformPoint(m_entity->WorldPosition());
            _respawnData.PosLocalToPrevious = {local.x, local.y};
        }
        if (const Engine::Transform* own = m_entity->TransformRef()) _respawnData.Scale = own->localScale();
        // The hinge that holds this brick is on the previous one: its anchor
        // is where a regrown brick is hinged again.
        if (Engine::HingeJoint2D* holding = HingeOf(*m_previous, m_entity.get()))
            _respawnData.AnchorLocalToPrevious = holding->anchor();
        else if (m_joint)
            _respawnData.AnchorLocalToPrevious = m_joint->anchor();
    }
    SetVulnerability(*m_entity);
    Listen();
}

Controller::TenticleSegment::~TenticleSegment() { Release(); }

void Controller::TenticleSegment::SetVulnerability(Brick& brick) {
    brick.SetDamageModifierBall(1.0f);
    brick.SetDamageModifierShard(1.0f);
    brick.SetDamageModifierShardStorm(1.0f);
    brick.SetDamageModifierPaddle(1.0f);
    brick.SetDamageModifierShockwave(0.0f);
}

void Controller::TenticleSegment::Listen() {
    m_entity->Destroyed.Add(DestroyHandler(this, &TenticleSegment::OnEntityDestroyed));
}

// The delegate is matched by object and method, so a newly built one takes off the one that Listen
// added. It holds a plain pointer to this record, which is why the destructor has to come through
// here.
void Controller::TenticleSegment::Release() {
    if (m_entity) m_entity->Destroyed.Remove(DestroyHandler(this, &TenticleSegment::OnEntityDestroyed));
}

void Controller::TenticleSegment::OnEntityDestroyed(IDestroyable*, bool isIngame) {
    // A removal outside play is not passed on, so a level clean-up leaves the controller's live
    // count alone.
    if (isIngame) Destroyed.Invoke();
}

// Works on local variables until the new brick exists, so a false return leaves the record with
// its old brick, joint and subscription.
bool Controller::TenticleSegment::Respawn(Levels::EntitiesFactory& entitiesFactory,
                                          const std::shared_ptr<Brick>& previous,
                                          const LevelRevoluteJointData& jointData, int respawnAnimation) {
    Engine::Transform* at = previous ? previous->TransformRef() : nullptr;
    if (!at) return false;
    const Engine::Vector3 position =
        at->TransformPoint({_respawnData.PosLocalToPrevious.x, _respawnData.PosLocalToPrevious.y, 0.0f});
    const LevelBrickData record(position, at->eulerAngles(), _respawnData.Scale, BrickType::Node_Octopus_001, -1,
                                1.0f, "", true);
    const std::shared_ptr<Brick> brick = entitiesFactory.CreateEntity<Brick>(record);
    if (!brick) return false;
    SetVulnerability(*brick);
    const Engine::Vector3 anchorWorld =
        at->TransformPoint({_respawnData.AnchorLocalToPrevious.x, _respawnData.AnchorLocalToPrevious.y, 0.0f});
    // A copy, because the caller's data is the template for every regrown hinge; only the anchor
    // differs from brick to brick.
    LevelRevoluteJointData hinge = jointData;
    hinge.AnchorPoint = anchorWorld;
    Engine::HingeJoint2D* joint = Levels::EntitiesFactory::SpawnHingeJoint(*previous, *brick, hinge, false);
    Engine::Transform* own = brick->TransformRef();
    if (joint && own) {
        // Both sides of the hinge are set from one world point so that they meet. With the
        // previous brick at (4, 5), an anchor of (0, -1) and the new brick at (4, 3), all
        // unrotated at scale 1, the point is (4, 4) and the connected anchor becomes (0, 1).
        joint->SetAnchor(_respawnData.AnchorLocalToPrevious);
        const Engine::Vector3 connected = own->InverseTransformPoint(anchorWorld);
        joint->SetConnectedAnchor({connected.x, connected.y});
    }
    // Has to come before m_entity changes: afterwards it would look for the handler on the new
    // brick and leave the old one still calling this record.
    Release();
    m_entity = brick;
    m_previous = previous;
    m_joint = joint;
    // A sibling index only has meaning under a common parent, so the new brick is placed right
    // after the previous one only when they share it.
    if (own && own->parent() == at->parent()) own->SetSiblingIndex(at->GetSiblingIndex() + 1);
    Listen();
    SetVulnerability(*brick);
    if (Engine::Animator* animator = brick->AnimatorRef(); animator && animator->HasState(1, respawnAnimation))
        animator->Play(respawnAnimation, 1, 0.0f);
    return true;
}

// -- the controller ----------------------------------------------------------

Controller::EntityBehaviourOctopusTenticlesController(std::shared_ptr<Brick> root,
                                                      WorldProgressController* worldProgressController,
                                                      Levels::EntitiesFactory* entitiesFactory,
                                                      EffectsController* effectsController,
                                                      Mirel::Common::IUpdateProvider* updateProvider,
                                                      BricksController* bricksController, WorldMono* worldMono)
    : EntityBehaviourTenticlesController(root),
      _root(std::move(root)),
      _worldProgressController(worldProgressController),
      _entitiesFactory(entitiesFactory),
      _effectsController(effectsController),
      _updateProvider(updateProvider),
      _bricksController(bricksController),
      _worldMono(worldMono),
      _chainReaction(std::make_shared<ChainReaction>()) {
    _tenticle.reserve(MaxBricksInTenticle);
    _chainReaction->updateProvider = updateProvider;
    // The chain is gathered only when the level reports itself created. Until then the list is
    // empty and the count is 0, so an early Destroy starts no break-up.
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &Controller::GetTenticle));
    // The root's clean-up ends a break-up that outlived this behaviour; the
    // handler holds only the break-up.
    _root->PreDestroy.Add(DestroyHandler([chain = _chainReaction](IDestroyable*, bool isIngame) {
        // A root that dies in play passes true here and leaves a running break-up to finish.
        if (!isIngame) chain->Stop();
    }));
}

void Controller::GetTenticle() {
    // Dropped first so that the chain is collected once; another pass would append the same bricks
    // again.
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &Controller::GetTenticle));
    auto first = std::dynamic_pointer_cast<Brick>(Bosses::NextAlongJoints(*_root));
    // A root without a segment brick of this type on its joint has no tentacle to control, so the
    // behaviour takes itself off and touches nothing of its own afterwards.
    if (!first || first->Type() != BrickType::Node_Octopus_001) {
        _root->RemoveBehaviour(this);
        return;
    }
    // This hinge supplies the template for regrown hinges and the starting motor speed. Without it
    // the template stays default and the speed stays at 100.
    Engine::HingeJoint2D* rootJoint = HingeOf(*_root, first.get());
    if (rootJoint) {
        _defaultJointData = LevelRevoluteJointData(*rootJoint);
        _currentMotorSpeed = rootJoint->motor().motorSpeed;
    }
    // The root takes index 0 and counts towards MaxBricksInTenticle, which leaves room for at most
    // nine segments.
    SetSegment(nullptr, _root, rootJoint);
    std::shared_ptr<Brick> previous = _root;
    std::shared_ptr<Brick> at = first;
    // A chain that loops back, or runs past what a tentacle holds, ends.
    while (at && static_cast<int>(_tenticle.size()) < MaxBricksInTenticle) {
        const auto next = std::dynamic_pointer_cast<Brick>(Bosses::NextAlongJoints(*at));
        SetSegment(previous, at, HingeOf(*at, next.get()));
        previous = at;
        at = next;
        // The brick reached next is compared with every record so far. If the third brick is
        // hinged back to the second, the second is found here, `at` becomes null and the loop ends
        // with three records.
        for (const auto& record : _tenticle)
            if (at && record->Entity() == at) at = nullptr;
    }
}

void Controller::SetSegment(const std::shared_ptr<Brick>& previous, const std::shared_ptr<Brick>& brick,
                            Engine::HingeJoint2D* joint) {
    auto record = std::make_shared<TenticleSegment>(brick, previous, joint);
    // The controller listens to the record rather than to the brick, so a brick swapped in by
    // Respawn needs no new subscription here.
    record->Destroyed.Add(Base::Action(this, &Controller::OnSegmentDestroyed));
    _tenticle.push_back(std::move(record));
    ++m_tenticleLenght;
}

void Controller::ReverseTenticleMotors() {
    _currentMotorSpeed = -_currentMotorSpeed;
    for (int i = 0; i < m_tenticleLenght && i < static_cast<int>(_tenticle.size()); ++i) {
        Engine::HingeJoint2D* joint = _tenticle[i]->Joint();
        if (!joint) continue;
        // With 10 live records, 10 - i is below 6 for i = 5 to 9, so five hinges are driven; with
        // 5 or fewer live, all of them are. The window moves as the tentacle shrinks or regrows,
        // so hinges outside it have their motor switched off again.
        if (m_tenticleLenght - i < DrivenFromTip) {
            SetMotorSpeed(*joint, _currentMotorSpeed);
            joint->SetUseMotor(true);
        } else {
            joint->SetUseMotor(false);
        }
    }
}

void Controller::SetMotorSpeed(Engine::HingeJoint2D& joint, float speed) {
    Engine::JointMotor2D motor = joint.motor();
    motor.motorSpeed = speed;
    joint.SetMotor(motor);
}

void Controller::SetJointsLimits(float min, float max) {
    // Goes through the whole list, not just the live part; a record without a joint is passed
    // over.
    for (const auto& record : _tenticle)
        if (Engine::HingeJoint2D* joint = record->Joint()) joint->SetLimits({min, max});
}

void Controller::RespawnBrick() {
    // The live count doubles as the index of the record to regrow: with 7 of 10 live, record 7 is
    // hinged to the brick of record 6. A count of 0 would mean the root itself, and a full count
    // leaves nothing to regrow.
    const int index = m_tenticleLenght;
    if (index < 1 || index >= static_cast<int>(_tenticle.size()) || !_entitiesFactory) return;
    if (_tenticle[index]->Respawn(*_entitiesFactory, _tenticle[index - 1]->Entity(), _defaultJointData, 0))
        ++m_tenticleLenght;
}

void Controller::OnSegmentDestroyed() {
    // Lowered before the event, so listeners that ask for the length already see the new one.
    --m_tenticleLenght;
    BrickDestroyed.Invoke();
}

bool Controller::IsChainReactionRunning() const { return _chainReaction->running; }

void Controller::Unsubscribe() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &Controller::GetTenticle));
    // Destroy does this before the break-up, so the bricks which that destroys neither lower the
    // count nor raise BrickDestroyed.
    for (const auto& record : _tenticle) {
        record->Destroyed.Remove(Base::Action(this, &Controller::OnSegmentDestroyed));
        record->Release();
    }
}

void Controller::StartChainReaction() {
    _chainReaction->Stop();
    const int length = m_tenticleLenght;
    std::vector<std::weak_ptr<Brick>> bricks;
    // Starts at 1 because the root is not broken up. With 5 live records, 4 bricks are listed and
    // the period is 1 / 4 = 0.25 s; four waits later, after one second, the tip blast follows.
    for (int i = 1; i < length && i < static_cast<int>(_tenticle.size()); ++i) bricks.push_back(_tenticle[i]->Entity());
    // A root alone has no segment to wait for: its period never comes due.
    const float period = length > 1 ? TenticleChainReactionDeathTime / static_cast<float>(length - 1)
                                    : std::numeric_limits<float>::infinity();
    // Needs a length from 1 up to the list size, which Destroy checks before calling.
    const Brick& tip = *_tenticle[static_cast<size_t>(length - 1)]->Entity();
    const Engine::Vector3 tipAt = tip.WorldPosition();
    const Engine::Vector3 tipFacing = Forward(tip);
    if (_effectsController) _effectsController->SpawnBombExplosion(_root->WorldPosition(), Forward(*_root));
    // Without a provider the blast at the root is all that happens.
    if (!_updateProvider) return;
    // Set before the start, because a routine that finishes in its first step clears it; setting
    // it afterwards would leave it up for good.
    _chainReaction->running = true;
    const Engine::Coroutine routine = _updateProvider->StartCoroutine(
        BreakUp(_chainReaction, std::move(bricks), _bricksController, _effectsController, _worldMono, tipAt, tipFacing, period));
    // The first step ran inside the start and may have been the last.
    if (_chainReaction->running) _chainReaction->routine = routine;
}

void Controller::Destroy() {
    if (IsDestroyed()) return;
    Unsubscribe();
    // Nothing breaks up when no chain was ever gathered, or when the root is itself already being
    // destroyed.
    const bool breakUp = m_tenticleLenght > 0 && !_root->IsDestroying() &&
                         m_tenticleLenght <= static_cast<int>(_tenticle.size());
    _chainReaction->Stop();
    if (breakUp) StartChainReaction();
    EntityBehaviourTenticlesController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
