/*
 * Carries a boss from its first death step to its final destruction. BeginDeath protects the boss
 * and starts the celebration and clearing; later the blow-up's SlowmoEnded event leads to
 * DestroyBossPart, which lifts that protection. The two helpers at the end differ in who adds the
 * blow-up: the caller, or the function itself.
 */
#include "gameplay/bosses/BossDeath.h"

#include "engine/animation/Animator.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"

namespace Vitrel::Gameplay::Bosses {

void BeginDeath(Brick& boss, const DeathServices& services, Audio::AudioEventId deathEvent, float clearingSeconds) {
    // Comes first so that the boss is already protected when the steps below affect the rest of
    // the level.
    boss.SetIsIndestructible(true);
    boss.PlaySoundEvent(deathEvent);
    if (services.balls) services.balls->ShowLevelComplete();
    if (services.bats)
        if (const std::shared_ptr<Bat>& playerOne = services.bats->PlayerBats()[0]) playerOne->CancelShardStorm();
    if (services.bricks) services.bricks->TryDestroyRemainingBricks(clearingSeconds);
}

void PlayState(const GameEntity& entity, std::string_view state, int layer) {
    if (Engine::Animator* animator = entity.AnimatorRef())
        AnimatorExtensions::PlayVitrelAnim(*animator, Engine::Animator::StringToHash(state), layer, 0.0f);
}

void DestroyBossPart(Brick& part) {
    // Undoes the protection set by BeginDeath; it has to precede Destroy, or the part would stay.
    part.SetIsMonoAutoDestroy(true);
    part.SetIsIndestructible(false);
    part.Destroy(true);
}

Base::Event<>::Handler DestroyWhenSlowmoEnds(Behaviours::EntityBehaviourBlowUpInSlowmotion& blowUp,
                                             std::vector<std::weak_ptr<Brick>> parts) {
    Base::Event<>::Handler handler([parts = std::move(parts)] {
        // A part that has expired or is already being destroyed is skipped, so none is destroyed
        // twice.
        for (const auto& weak : parts)
            if (std::shared_ptr<Brick> part = weak.lock(); part && !part->IsDestroying()) DestroyBossPart(*part);
    });
    blowUp.SlowmoEnded.Add(handler);
    return handler;
}

void BlowUpThenDestroy(const std::shared_ptr<Brick>& part, EntityBehavioursFactory* factory) {
    const auto made = factory ? factory->AddBehaviour(part, EntityBehaviourType::BlowupInSlowmo, {})
                              : EntityBehavioursFactory::Behaviours{};
    // An empty result and a first behaviour of another class both end as null here, which leads to
    // immediate destruction below.
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<Behaviours::EntityBehaviourBlowUpInSlowmotion>(made[0]);
    if (blowUp) DestroyWhenSlowmoEnds(*blowUp, {part});
    else DestroyBossPart(*part);
}

}  // namespace Vitrel::Gameplay::Bosses
