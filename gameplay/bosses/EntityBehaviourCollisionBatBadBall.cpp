/*
 * Punishes a bat for touching a bad ball by freezing it and interrupting what its other behaviours
 * are doing. Shield and storm are looked up once and held weakly, while launch and gust are
 * fetched at the moment of impact.
 */
#include "gameplay/bosses/EntityBehaviourCollisionBatBadBall.h"

#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionBatBadBall::EntityBehaviourCollisionBatBadBall(std::shared_ptr<Bat> gameEntity)
    : EntityBehaviourCollision<Bat, BadBall>(gameEntity, {EntityBehaviourCollisionEventType::Enter}),
      _batShield(gameEntity->GetBehaviour<IBatShield>()),
      _batShardStorm(gameEntity->GetBehaviour<EntityBehaviourBatShardStorm>()) {}

void EntityBehaviourCollisionBatBadBall::OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<BadBall>&,
                                                     Engine::Vector3, Engine::Vector3, bool) {
    // Shielded bats leave before anything changes, so even the mocking sound is skipped.
    if (const std::shared_ptr<IBatShield> shield = _batShield.lock(); shield && shield->IsShielded()) return;
    // A second bad ball during a freeze neither freezes the bat again nor repeats the sound.
    if (bat->IsFrozen()) return;
    bat->FreezePlayersPaddle();
    if (auto launch = bat->GetBehaviour<EntityBehaviourBatBallLaunch>()) launch->BatBrickImpacted();
    if (auto vortexGust = bat->GetBehaviour<IVortexGust>()) vortexGust->SetDisabled(Bat::FrozenTimerFull);
    Bosses::PlayEventOn(*bat, Audio::AudioEventId::BossesBadBatMock);
    // The delay counts too, so a storm that has been triggered but is not yet running is also
    // cancelled.
    if (const std::shared_ptr<EntityBehaviourBatShardStorm> storm = _batShardStorm.lock())
        if (storm->IsStorming() || storm->IsDelayStarted())
            if (IShardStormRun* run = storm->CurrentShardStorm()) run->RequireDestroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
