#pragma once
// The player's projectiles and the boss's hostile ball. A ball keeps a
// constant speed: every physics step its velocity is re-normalised to Speed,
// so collisions change only its direction. It changes type by exchanging its
// scene object, handing its trail over so the ribbon has no gap.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/AudioId.h"

namespace Engine {
class CircleCollider2D;
}
namespace Vitrel {
class BallPlayerMatChanger;
}

namespace Vitrel::Gameplay {

class Ball : public GameEntity, public Interface::IHavePlayerIndex {
public:
    // Re-aims the body along its motion at `speed` (along the heading the ball
    // last showed when it stands still) and turns the visual to match.
    void MoveWithConstantSpeed(float speed);
    virtual void ReplaceBall(BallType newType, bool copyRotation);
    // The vortex, gust and gravity push, steered so it never brakes the ball.
    void AddForce(Engine::Vector3 direction) override;

    void PlaySound(Audio::AudioId id);
    void PlaySoundEvent(Audio::AudioEventId id);
    void PlayBallHitBallSound();

    // The collider of the physical child (double balls enlarge it).
    bool HasCollider() const { return static_cast<bool>(_collider); }
    void SetColliderOffset(Engine::Vector2 offset);
    float ColliderRadius() const;
    void SetColliderRadius(float radius);
    void MultiplyColliderRadius(float multiplier);
    float DefaultColliderRadius() const { return m_defaultColliderRadius; }

    int PlayerIndex() const override { return m_playerIndex; }
    virtual void SetPlayerIndex(int value);
    BallType CurrentType() const { return m_currentType; }
    void SetCurrentType(BallType type) { m_currentType = type; }
    const BallData& ballData() const { return m_ballData; }
    bool IsDoubleBall() const { return m_isDoubleBall; }
    void SetIsDoubleBall(bool value) { m_isDoubleBall = value; }
    Gameplay::GameMode GameMode() const { return _gameMode; }

    float Speed = 0.0f;
    Base::Event<Ball*, BallType> OnBallTypeChange;

protected:
    Ball(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
         Engine::Transform* parent, Engine::Vector3 rotation, Engine::Vector3 scale, Gameplay::GameMode gameMode);

    void OnInitialised() override;
    // The trail-corner step every ball's contact handler has: a near head-on
    // contact puts a sharp corner into the trail.
    void AddTrailCorner(const CollisionInfo& collision);

    int m_playerIndex = 0;

private:
    void TakePhysicalParts();

    BallType m_currentType;
    std::shared_ptr<GameEntitiesBallsResources> _ballsResources;
    BallData m_ballData;
    Engine::Ref<BallPlayerMatChanger> _matChanger;
    Engine::Ref<Engine::CircleCollider2D> _collider;
    float m_defaultColliderRadius = 0.0f;
    bool m_isDoubleBall = false;
    Gameplay::GameMode _gameMode;
};

// The template object of a ball kind's data (null when the data has none).
GameEntityMono* BallTemplate(const BallData& data);

}  // namespace Vitrel::Gameplay
