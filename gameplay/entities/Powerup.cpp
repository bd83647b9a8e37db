/*
 * Ties a pick-up to its data entry, which supplies the prefab and the strength of its fall. Forces
 * reach the body scaled by that entry, and each step begins with the bat collision flag lowered.
 */
#include "gameplay/entities/Powerup.h"

#include "engine/physics/Rigidbody2D.h"

namespace Vitrel::Gameplay {

// The data must not be null. The base class is initialised first, so the prefab is read before the
// pointer is moved into the member.
Powerup::Powerup(std::shared_ptr<Gameplay::PowerupData> powerupData, Engine::Vector3 position,
                 Engine::Transform* parent)
    : GameEntity(GameEntityMono::Of(powerupData->Prefab), position, parent, Engine::Vector3(),
                 Engine::Vector3(1, 1, 1)),
      m_powerupData(std::move(powerupData)) {
    // The gust does not push power-ups; the vortex pulls them at a fifth.
    m_gustModifier = 0.0f;
    m_vortexModifier = 0.2f;
}

void Powerup::PlaySound(Audio::AudioId id) {
    if (GameEntityMono* mono = gameEntityMono()) mono->PlaySound(id);
}

void Powerup::AddForce(Engine::Vector3 direction) {
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    // GravityMagnitude counts in hundredths: 250 multiplies the direction by 2.5.
    const float scale = static_cast<float>(m_powerupData->GravityMagnitude) * 0.01f;
    body->AddForce(Engine::Vector2(direction.x * scale, direction.y * scale));
}

void Powerup::Update() {
    // Lowered before the base step, so a flag raised by a bat does not carry over into the next
    // one.
    m_hasPaddleCollision = false;
    GameEntity::Update();
}

void Powerup::ShowLevelComplete() { Destroy(false); }

}  // namespace Vitrel::Gameplay
