/*
 * Adds a damage amount to a GameEntity and finds its player through the same owner lookup as
 * Shard. A sound request does nothing when the entity has no mono, and level completion destroys
 * the part with false.
 */
#include "gameplay/entities/ShardStorm.h"

#include "gameplay/entities/Shard.h"

namespace Vitrel::Gameplay {

ShardStorm::ShardStorm(int damageAmount, GameEntityMono* entityTemplate, Engine::Vector3 position,
                       Engine::Transform* parent, Engine::Vector3 rotation, Engine::Vector3 scale)
    : GameEntity(entityTemplate, position, parent, rotation, scale), m_damageAmount(damageAmount) {}

int ShardStorm::PlayerIndex() const { return PlayerIndexOfBatOwner(*this); }

void ShardStorm::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono()) mono->PlaySound(id);
}

void ShardStorm::ShowLevelComplete() { Destroy(false); }

}  // namespace Vitrel::Gameplay
