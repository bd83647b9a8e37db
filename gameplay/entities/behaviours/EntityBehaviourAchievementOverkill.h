#pragma once
// The overkill achievement: a shard-storm part whose first kill is the last
// live brick of the level reports it. Every kill by a part counts towards
// the part's KillsDone; kills by anything else change nothing.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class IDamageable;
class IDamageDealer;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourAchievementOverkill final : public EntityBehaviour {
public:
    EntityBehaviourAchievementOverkill(std::shared_ptr<Brick> brick, BricksController* bricksController,
                                       IAchievementsController* achievementsController);
    void Destroy() override;

private:
    void OnKilledBy(IDamageable* brick, IDamageDealer* dealer);

    Brick* _brick;
    BricksController* _bricksController;
    IAchievementsController* _achievementsController;
};

}  // namespace Vitrel::Gameplay::Behaviours
