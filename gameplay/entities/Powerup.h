#pragma once
// A pick-up a dying brick drops. It falls under its gravity force until a
// bat takes it (the bat's rule applies its effect), the pit swallows it or
// the level is completed.
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/audio/AudioId.h"

namespace Vitrel::Gameplay {

class Powerup final : public GameEntity {
public:
    Powerup(std::shared_ptr<Gameplay::PowerupData> powerupData, Engine::Vector3 position, Engine::Transform* parent);

    const Gameplay::PowerupData& PowerupData() const { return *m_powerupData; }
    // Set by the bat that takes it; cleared at the start of each step.
    bool HasPaddleCollision() const { return m_hasPaddleCollision; }
    void SetHasPaddleCollision(bool value) { m_hasPaddleCollision = value; }
    void PlaySound(Audio::AudioId id);
    // Power-ups belong to no player.
    void SetOwnerPlayerIndex(int playerIndex) { (void)playerIndex; }

    void AddForce(Engine::Vector3 direction) override;
    void Update() override;
    void ShowLevelComplete() override;

private:
    std::shared_ptr<Gameplay::PowerupData> m_powerupData;
    bool m_hasPaddleCollision = false;
};

}  // namespace Vitrel::Gameplay
