#pragma once
// A piece a destroyed brick scatters. The bat collects it for power, the pit
// swallows it; at level completion it flies off the playfield while shrinking
// and stays until the level is removed.
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/audio/AudioId.h"

namespace Vitrel::Gameplay {

class Fragment final : public GameEntity {
public:
    Fragment(const FragmentsResources& resources, Engine::Vector3 position, Engine::Transform* parent);

    // Set by the bat when it collects the fragment; cleared at the start of
    // every step, so the pit ignores a fragment a bat touched in that step.
    bool HasPaddleCollision() const { return m_hasPaddleCollision; }
    void SetHasPaddleCollision(bool value) { m_hasPaddleCollision = value; }
    int PowerAmount() const { return m_powerAmount; }
    void PlaySound(Audio::AudioId id);

    void Update() override;
    void ShowLevelComplete() override;

protected:
    void OnInitialised() override;

private:
    bool _isFlyingOffPlayfield = false;
    float _flyingOffPlayfieldDelay = 0.0f;
    bool m_hasPaddleCollision = false;
    int m_powerAmount;
    float m_rotationSpeedMin;
    float m_rotationSpeedMax;
};

}  // namespace Vitrel::Gameplay
