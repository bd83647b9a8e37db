#pragma once
// A damaging projectile that special bricks and bosses fire. Its collision
// rules destroy it; at level completion it removes itself.
#include "gameplay/entities/GameEntity.h"
#include "shell/audio/AudioId.h"

namespace Vitrel::Gameplay {

class Shard final : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    // rotation: degrees, only z is used.
    Shard(int damageAmount, GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent,
          Engine::Vector3 rotation, Engine::Vector3 scale);

    int DamageAmount() const override { return m_damageAmount; }
    void SetDamageAmount(int value) { m_damageAmount = value; }
    // The owning bat's player; -1 when the owner is no bat (a boss brick).
    int PlayerIndex() const override;
    void PlaySound(Audio::AudioId id);
    void ShowLevelComplete() override;

private:
    int m_damageAmount;
};

// The player of an entity's owner when the owner is exactly a bat, else -1.
int PlayerIndexOfBatOwner(const GameEntity& entity);

}  // namespace Vitrel::Gameplay
