/*
 * Builds the shard on top of GameEntity and works out which player it counts for by looking at its
 * owner. The lookup is a free function, so storm parts use it too.
 */
#include "gameplay/entities/Shard.h"

#include <typeinfo>

#include "gameplay/entities/Bat.h"

namespace Vitrel::Gameplay {

int PlayerIndexOfBatOwner(const GameEntity& entity) {
    const std::shared_ptr<GameEntity> owner = entity.Owner();
    // The exact type match is what makes the static cast below valid; an owner of a class derived
    // from Bat also gives -1.
    if (!owner || typeid(*owner) != typeid(Bat)) return -1;
    return static_cast<const Bat&>(*owner).PlayerIndex();
}

Shard::Shard(int damageAmount, GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent,
             Engine::Vector3 rotation, Engine::Vector3 scale)
    : GameEntity(entityTemplate, position, parent, rotation, scale), m_damageAmount(damageAmount) {}

int Shard::PlayerIndex() const { return PlayerIndexOfBatOwner(*this); }

void Shard::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono()) mono->PlaySound(id);
}

void Shard::ShowLevelComplete() { Destroy(false); }

}  // namespace Vitrel::Gameplay
