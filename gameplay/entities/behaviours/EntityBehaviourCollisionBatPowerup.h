#pragma once
// A power-up touching the bat is taken: its effect is applied (in the endless
// modes some become the level's timed modifier instead), the HUD shows its
// message and it is removed. In co-op the bats swap places.
#include <memory>

#include "gameplay/data/GameMode.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/Powerup.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class BallsController;
class EffectsController;
class FragmentsController;
class IScoreController;
class LevelController;
class LivesController;
class PowerController;
class PowerUpMessageDisplayAction;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBatPowerup final : public EntityBehaviourCollision<Bat, Powerup> {
public:
    // The power blast's power, and the fragments it counts as.
    static constexpr float PowerBlastPower = 500.0f;
    static constexpr int PowerBlastFragments = 20;

    // Reads the game mode once. Any service may be null; its effect is then skipped.
    EntityBehaviourCollisionBatPowerup(std::shared_ptr<Bat> bat, LevelController* levelController,
                                       PowerController* power, IScoreController* score,
                                       FragmentsController* fragments, LivesController* lives,
                                       BallsController* balls, EffectsController* effects,
                                       PowerUpMessageDisplayAction* powerUpMessageDisplayer,
                                       IRumbleController* rumble);

protected:
    void OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<Powerup>& powerup,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    // Applies the effect of the endless modes; false when the level is no
    // endless level controller.
    bool ApplyEndless(const Bat& bat, Powerup& powerup);
    void ApplyClassic(const Bat& bat, Powerup& powerup);
    void ExtraLife(Powerup& powerup);
    void PowerBlast(const Bat& bat, Powerup& powerup);
    void ManoeuvrableBalls(Powerup& powerup);
    void UnstoppableBalls(Powerup& powerup);
    void ScoreMultiplier(Powerup& powerup);
    void FragmentMultiplier(Powerup& powerup);

    LevelController* _levelController;
    PowerController* _powerController;
    FragmentsController* _fragmentsController;
    LivesController* _livesController;
    IScoreController* _scoreController;
    BallsController* _ballsController;
    EffectsController* _particlesController;
    PowerUpMessageDisplayAction* _powerUpMessageDisplayer;
    IRumbleController* _rumbleController;
    Gameplay::GameMode _gameMode;
};

}  // namespace Vitrel::Gameplay::Behaviours
