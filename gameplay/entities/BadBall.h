#pragma once
// The hostile ball a boss fires: it belongs to no player, survives a number
// of pit contacts and counts how long it has been alive.
#include "gameplay/entities/Ball.h"

namespace Vitrel::Gameplay {

class BadBall : public Ball, public IDamageDealer {
public:
    BadBall(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
            Engine::Transform* parent, Engine::Vector3 rotation, int pitHits, Gameplay::GameMode gameMode);

    float VortexModifier() const override { return 0.6f; }
    float GustModifier() const override { return 0.6f; }
    int PlayerIndex() const override { return -1; }
    void Update() override;
    void Destroy(bool isIngame) override;
    int DamageAmount() const override { return m_damageAmount; }

    // A pit contact: true when it destroyed the ball.
    bool TryToDestroy();
    // The next pit contact destroys the ball.
    void RemoveAllPitHits() { PitHits = 0; }

    int PitHits = 0;
    float Lifetime = 0.0f;  // seconds alive

protected:
    void OnInitialised() override;

private:
    void OnCollided(const CollisionInfo& collision) { AddTrailCorner(collision); }

    int m_damageAmount = 10;
};

}  // namespace Vitrel::Gameplay
