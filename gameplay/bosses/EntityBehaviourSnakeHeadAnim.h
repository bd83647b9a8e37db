#pragma once
// A boss body's sounds, damage animation and death, for a boss that dies
// alone: a hit that does damage plays "Damage" (and the pain event, when
// given). Destroyed in game, the body survives the request and dies over
// the timer: the death event and "Destroy", the level-complete balls, the
// remaining bricks cleared over the timer and a continuous camera shake;
// after the timer the explosion and the explosion sound; 1.2 s later the
// body is destroyed in game.
#include <memory>
#include <optional>

#include "gameplay/bosses/EntityBehaviourBossDeath.h"

namespace Vitrel::Gameplay {
class IEntityEffects;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeHeadAnim final : public EntityBehaviourBossDeath {
public:
    // After the timer the body explodes; this much later it goes.
    static constexpr float ExplodedSeconds = 1.2f;

    // Any service may be null; its step is then skipped.
    EntityBehaviourSnakeHeadAnim(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                 IEntityEffects* effectsController, Bosses::DeathServices services,
                                 Audio::AudioEventId deathAudioEventId, int layer, float timer,
                                 std::optional<Audio::AudioEventId> damageAudioEventId,
                                 std::optional<Audio::AudioEventId> initialAudioEventId);

private:
    void OnDamaged() override;
    Base::Routine WaitAndDestroy() override;
    void OnDeathStarted() override;

    IEntityEffects* _effectsController;
    Audio::AudioEventId _deathAudioEventId;
    int _layer;
    float _timer;
    std::optional<Audio::AudioEventId> _damageAudioEventId;
};

}  // namespace Vitrel::Gameplay::Behaviours
