#pragma once
// One damaging part fired by a bat's shard storm (the bat is its owner). Its
// collision rules destroy it; at level completion it removes itself.
#include "gameplay/entities/GameEntity.h"
#include "shell/audio/AudioId.h"

namespace Vitrel::Gameplay {

class ShardStorm final : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    // rotation: degrees, only z is used.
    ShardStorm(int damageAmount, GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent,
               Engine::Vector3 rotation, Engine::Vector3 scale);

    int DamageAmount() const override { return m_damageAmount; }
    void SetDamageAmount(int value) { m_damageAmount = value; }
    int PlayerIndex() const override;
    void PlaySound(Audio::AudioId id);
    void ShowLevelComplete() override;

    // Bricks this part has destroyed (counted by the overkill achievement).
    int KillsDone = 0;

private:
    int m_damageAmount;
};

}  // namespace Vitrel::Gameplay
