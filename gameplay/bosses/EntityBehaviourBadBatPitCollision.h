#pragma once
// The second bad bat's goal, on its backing brick: a ball that gets there
// scores, turns back as a returning ball and freezes the bat's attack
// (stunned and open for 5 s); fragments and bricks that get there are
// swallowed.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EffectsController;
class LevelController;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBatSpawnAttack;

class EntityBehaviourBadBatPitCollision final : public EntityBehaviour {
public:
    EntityBehaviourBadBatPitCollision(std::shared_ptr<Brick> brick, LevelController* levelController,
                                      BricksController* bricksContoller, EffectsController* effectsController);

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnBrickCollided(const CollisionInfo& info);

    std::weak_ptr<EntityBehaviourBadBatSpawnAttack> _badBatSpawnAttack;
    std::shared_ptr<Brick> _brick;
    LevelController* _levelController;
    BricksController* _bricksController;
    EffectsController* _effectsController;
    bool m_listening = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
