/*
 * Turns hits on the face by the first player's side into a reaction of the head. The constructor
 * raises the solver setting, listens for collisions and schedules FindParts, which fills _head;
 * until then OnCollided drops every hit. Accepted hits start the React coroutine, notify the
 * damage manager and play the pain sound. The handles of all these coroutines gather in _routines,
 * which Destroy stops and clears.
 */
#include "gameplay/bosses/EntityBehaviourOctopusFaceHit.h"

#include "base/Routine.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/BossPhysics.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/BossDamage.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using CollisionHandler = Base::Delegate<void(const CollisionInfo&)>;

// The action here points at the behaviour, so the handle has to be stopped before that object
// goes.
Base::Routine WaitThen(float seconds, Base::Action action) {
    co_yield Base::WaitForSeconds(seconds);
    action();
}

// One frame later the head flees; it holds what it needs itself.
Base::Routine React(std::weak_ptr<Brick> head, std::shared_ptr<EntityBehavioursFactory> factory) {
    co_yield Base::NextFrame();
    // The head is held weakly across the frame, as it may be destroyed between the hit and the
    // reaction.
    const std::shared_ptr<Brick> fleeing = head.lock();
    if (fleeing && !fleeing->IsDestroying() && factory)
        factory->AddBehaviour(fleeing, EntityBehaviourType::OctopusRun, {});
}

}  // namespace

EntityBehaviourOctopusFaceHit::EntityBehaviourOctopusFaceHit(std::shared_ptr<Brick> face,
                                                             Mirel::Common::IUpdateProvider* updateProvider,
                                                             BatsController* batsController,
                                                             std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _updateProvider(updateProvider),
      _batsController(batsController),
      _behavioursFactory(std::move(behavioursFactory)) {
    // The earlier value is not saved: Destroy writes the fixed 0.01 whatever was set before.
    Bosses::WriteMaxAngularCorrection(FightAngularCorrection);
    _face->Collided.Add(CollisionHandler(this, &EntityBehaviourOctopusFaceHit::OnCollided));
    if (_updateProvider)
        _routines.push_back(_updateProvider->StartCoroutine(
            WaitThen(FindPartsDelay, Base::Action(this, &EntityBehaviourOctopusFaceHit::FindParts))));
}

void EntityBehaviourOctopusFaceHit::FindParts() {
    auto head = std::dynamic_pointer_cast<Brick>(Bosses::NextAlongJoints(*_face));
    // The type check rejects a face whose first joint leads to some other brick, which is treated
    // like no head at all.
    if (head && head->Type() == BrickType::Node_Octopus_005) {
        _head = std::move(head);
        return;
    }
    GameEntityMono* mono = _face->gameEntityMono();
    Engine::Debug::LogError("Face can't find head", mono ? mono->gameObject() : nullptr);
    // Kept as the last statement, because the removal may end this object's life.
    _face->RemoveBehaviour(this);
}

void EntityBehaviourOctopusFaceHit::OnCollided(const CollisionInfo& collision) {
    if (!_head || !_batsController || !collision.Right) return;
    const std::shared_ptr<GameEntity> owner = collision.Right->Owner();
    // An ownerless collider is refused first, so it cannot match an empty player slot.
    if (!owner || owner != _batsController->PlayerBats()[0]) return;
    // Each accepted hit gets its own coroutine, so two hits in one frame ask for the flight twice.
    if (_updateProvider) _routines.push_back(_updateProvider->StartCoroutine(React(_head, _behavioursFactory)));
    if (BossDamageManager::Exists()) BossDamageManager::Instance()->WasDamaged();
    _head->PlaySoundEvent(Audio::AudioEventId::BossesOctopusPain);
}

void EntityBehaviourOctopusFaceHit::Destroy() {
    // A second call would write the solver setting again, over whatever value is in force by then.
    if (IsDestroyed()) return;
    Bosses::WriteMaxAngularCorrection(AngularCorrectionAfter);
    _face->Collided.Remove(CollisionHandler(this, &EntityBehaviourOctopusFaceHit::OnCollided));
    if (_updateProvider)
        for (const Engine::Coroutine& routine : _routines) _updateProvider->StopCoroutineObj(routine);
    _routines.clear();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
