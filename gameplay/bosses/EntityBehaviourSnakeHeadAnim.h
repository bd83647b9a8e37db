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

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class IDamageable;
class IDamageDealer;
class IDestroyable;
class IEntityEffects;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeHeadAnim final : public EntityBehaviour {
public:
    // After the timer the body explodes; this much later it goes.
    static constexpr float ExplodedSeconds = 1.2f;

    // Any service may be null; its step is then skipped.
    EntityBehaviourSnakeHeadAnim(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                 IEntityEffects* effectsController, Bosses::DeathServices services,
                                 Audio::AudioEventId deathAudioEventId, int layer, float timer,
                                 std::optional<Audio::AudioEventId> damageAudioEventId,
                                 std::optional<Audio::AudioEventId> initialAudioEventId);
    void Destroy() override;

    bool IsDying() const { return static_cast<bool>(m_death); }

private:
    void OnDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();
    Base::Routine WaitAndDestroy();

    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    IEntityEffects* _effectsController;
    Bosses::DeathServices _services;
    Engine::Coroutine m_death;
    Audio::AudioEventId _deathAudioEventId;
    int _layer;
    float _timer;
    std::optional<Audio::AudioEventId> _damageAudioEventId;
};

}  // namespace Vitrel::Gameplay::Behaviours
