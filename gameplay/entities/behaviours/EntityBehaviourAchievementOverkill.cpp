/*
 * Listens to one brick's KilledBy event, counts the kill on the shard-storm part that dealt it and
 * reports the achievement when the conditions hold. The subscription lasts from the constructor to
 * Destroy.
 */
#include "gameplay/entities/behaviours/EntityBehaviourAchievementOverkill.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/ShardStorm.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {
using KilledByHandler = Base::Delegate<void(IDamageable*, IDamageDealer*)>;
}

EntityBehaviourAchievementOverkill::EntityBehaviourAchievementOverkill(std::shared_ptr<Brick> brick,
                                                                       BricksController* bricksController,
                                                                       IAchievementsController* achievementsController)
    : EntityBehaviour(brick),
      _brick(brick.get()),
      _bricksController(bricksController),
      _achievementsController(achievementsController) {
    _brick->KilledBy.Add(KilledByHandler(this, &EntityBehaviourAchievementOverkill::OnKilledBy));
}

void EntityBehaviourAchievementOverkill::OnKilledBy(IDamageable*, IDamageDealer* dealer) {
    // A null dealer or one of another kind gives null here and is ignored.
    auto* part = dynamic_cast<ShardStorm*>(dealer);
    if (!part) return;
    ++part->KillsDone;
    // The dying brick is still in the list.
    const bool lastBrick = _bricksController && _bricksController->SpawnedCount() <= 1;
    // A part whose first kill left other bricks alive can no longer qualify, because its count has
    // moved past 1 by the time the last brick falls.
    if (part->KillsDone == 1 && lastBrick && _achievementsController)
        _achievementsController->RegisterEvent(AchievementEventArgsOverkill());
}

void EntityBehaviourAchievementOverkill::Destroy() {
    // The delegate holds a bare pointer to this object, so it must be gone before the behaviour
    // is.
    _brick->KilledBy.Remove(KilledByHandler(this, &EntityBehaviourAchievementOverkill::OnKilledBy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
