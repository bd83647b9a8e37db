#pragma once
// A brick touching the bat is hit by it on every step of the contact; unless
// the shield is up it also stuns the bat (once while the stun lasts), which
// ends a storm, costs the multiplier and shakes the camera. A stun while no
// ball is in play is a blockage: in the endless modes the remaining bricks
// are cleared, the callout is shown and the multiplier and power are reset.
#include <memory>

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Mirel::Common {
class ICoroutineProvider;
}

namespace Vitrel::Gameplay {
class BallsController;
class BricksController;
class EffectsController;
class HUDLevelLabelUI;
class IScoreController;
class LevelController;
class LivesController;
class PowerController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShardStorm;

class EntityBehaviourCollisionBatBrick final : public EntityBehaviourCollision<Bat, Brick> {
public:
    // The localisation key of the blockage callout.
    static constexpr const char* BlockageKey = "ENDSCREEN_WORLD_BLOCKAGE";
    // Seconds the blockage takes to clear the remaining bricks.
    static constexpr float BlockageClearSeconds = 3.0f;

    // Looks up the bat's shield and shard storm (none on bonus levels), so
    // they must be attached first. `hudLevelLabel` may be null (no callout);
    // the callout runs on `coroutines`.
    EntityBehaviourCollisionBatBrick(std::shared_ptr<Bat> bat, LevelController* levelController,
                                     BallsController* ballsController, BricksController* bricksController,
                                     LivesController* livesController, IScoreController* score,
                                     PowerController* power, EffectsController* effects,
                                     HUDLevelLabelUI* hudLevelLabel, IRumbleController* rumble,
                                     Mirel::Common::ICoroutineProvider* coroutines);

    // Stuns that happened while no ball was in play.
    int BatHitCount() const { return _batHitCount; }

protected:
    void OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<Brick>& brick, Engine::Vector3 position,
                     Engine::Vector3 normal, bool collisionResponded) override;

private:
    void StunBat(Bat& bat);
    void CheckBlockage();

    std::weak_ptr<IBatShield> _batShield;
    std::weak_ptr<EntityBehaviourBatShardStorm> _batShardStorm;
    bool m_hasShield;
    BallsController* _ballsController;
    LevelController* _levelController;
    IScoreController* _scoreController;
    PowerController* _powerController;
    BricksController* _bricksController;
    EffectsController* _particlesController;
    HUDLevelLabelUI* _hudLevelLabel;
    IRumbleController* _rumbleController;
    LivesController* _livesController;
    Mirel::Common::ICoroutineProvider* _coroutines;
    int _batHitCount = 0;
    bool _isEndlessOrTimeAttackMode;
};

}  // namespace Vitrel::Gameplay::Behaviours
