/*
 * Plays the octopus's death as a timed sequence on the face and the bricks jointed to it.
 * WaitAndDestroy starts the dying phase, collects the parts to animate while stripping the jointed
 * bricks, plays the two animations around the wait, and hands over to the slow-motion blow-up. The
 * blow-up and its finish handler are kept in members so that Destroy can separate them.
 */
#include "gameplay/bosses/EntityBehaviourOctopusDeathAnim.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// Decides only who is animated. Jointed bricks of other types are still stripped, stopped and
// walked through.
bool IsBossPart(BrickType type) {
    return type == BrickType::Node_Octopus_003 || type == BrickType::Node_Octopus_004 ||
           type == BrickType::Node_Octopus_005 || type == BrickType::Node_Octopus_006;
}

void Walk(std::vector<std::shared_ptr<Brick>>& animated, std::vector<const Brick*>& seen, Brick& from) {
    // A snapshot: taking behaviours off breaks tentacles up, which changes
    // these lists while they are walked.
    const GameEntity::RigidbodyList next = from.JointsTo();
    for (const auto& body : next) {
        auto brick = std::dynamic_pointer_cast<Brick>(body);
        if (!brick || std::find(seen.begin(), seen.end(), brick.get()) != seen.end()) continue;
        // Marked before the recursion, so a joint that leads back here ends the walk instead of
        // repeating it.
        seen.push_back(brick.get());
        if (IsBossPart(brick->Type())) animated.push_back(brick);
        brick->RemoveAllBehaviours();
        if (Engine::Rigidbody2D* rigidbody = brick->Rigidbody2D()) rigidbody->SetVelocity({0.0f, 0.0f});
        Walk(animated, seen, *brick);
    }
}

}  // namespace

EntityBehaviourOctopusDeathAnim::EntityBehaviourOctopusDeathAnim(
    std::shared_ptr<Brick> face, Bosses::DeathServices services, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviourBossDeath(std::move(face), updateProvider, services),
      _behavioursFactory(std::move(behavioursFactory)) {}

void EntityBehaviourOctopusDeathAnim::FindAnimatedBricksAndRemoveBeheviours(std::vector<std::shared_ptr<Brick>>& animated,
                                                                             Brick& brick) {
    // The starting brick counts as seen and so keeps its behaviours. That matters because this
    // death behaviour sits on the face, and stripping the face would remove it in the middle of
    // its own routine. Parts already in the list are skipped in the same way.
    std::vector<const Brick*> seen{&brick};
    for (const auto& part : animated) seen.push_back(part.get());
    Walk(animated, seen, brick);
}

Base::Routine EntityBehaviourOctopusDeathAnim::WaitAndDestroy() {
    BeginDying(Audio::AudioEventId::BossesOctopusDeath, DeathTime);
    if (_behavioursFactory)
        _behavioursFactory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
    // The walk does not add its starting brick, so the face is put in by hand to get both
    // animations.
    std::vector<std::shared_ptr<Brick>> animated{_brick};
    FindAnimatedBricksAndRemoveBeheviours(animated, *_brick);
    for (const auto& part : animated) Bosses::PlayState(*part, "Death", FightLayer);
    co_yield Base::WaitForSeconds(DeathTime);
    // The list holds shared pointers, so the parts collected before the wait can still be used
    // after it.
    for (const auto& part : animated) Bosses::PlayState(*part, "Explode", FightLayer);
    EndRoutine();
    // The blow-up takes this behaviour off the face: it keeps itself alive
    // to the end of the step.
    std::shared_ptr<EntityBehaviour> self;
    for (const auto& behaviour : _brick->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    _slowMotionBehaviour = Bosses::BlowUpThenDestroy(_behavioursFactory.get(), _brick, m_finish);
}

void EntityBehaviourOctopusDeathAnim::Destroy() {
    // Empty until the blow-up has started; a death cut short earlier has no handler to take off.
    if (_slowMotionBehaviour) {
        _slowMotionBehaviour->SlowmoEnded.Remove(m_finish);
        _slowMotionBehaviour.reset();
    }
    EntityBehaviourBossDeath::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
