#pragma once
// A fragment touching the bat raises the multiplier; then the bat collects
// it as power for every player, or, while the shield is up, fires it back as
// a shard bounced off the bat's face. The bat's fragment destroyer removes
// the fragment itself.
#include <memory>

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class EffectsController;
class EntitiesFactory;
class IScoreController;
class LevelController;
class PowerController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBatFragment final : public EntityBehaviourCollision<Bat, Fragment> {
public:
    // The shard a shielded bat makes of a fragment.
    static constexpr int ShardDamage = 2;
    static constexpr float ShardSpeed = 200.0f;
    // How far in front of the fragment, along the bat's facing, the shard starts.
    static constexpr float ShardOffset = 2.0f;

    // Looks up the bat's shield (none on bonus levels), so it must be attached first.
    EntityBehaviourCollisionBatFragment(std::shared_ptr<Bat> bat, LevelController* levelController,
                                        PowerController* power, IScoreController* score,
                                        EntitiesFactory* entitiesFactory, EffectsController* effects,
                                        IAchievementsController* achievements);

protected:
    void OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<Fragment>& fragment,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    void FireShard(const std::shared_ptr<Bat>& bat, Fragment& fragment);
    void Collect(const Bat& bat, Fragment& fragment);

    LevelController* _levelController;
    IScoreController* _scoreController;
    PowerController* _powerController;
    std::weak_ptr<IBatShield> _batShield;
    bool m_hasShield;
    EntitiesFactory* _entitiesFactory;
    EffectsController* _particlesController;
    IAchievementsController* _achievementsController;
    bool _isEndlessMode;
};

}  // namespace Vitrel::Gameplay::Behaviours
