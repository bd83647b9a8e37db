// Bombs and ball shockwaves deal damage that bricks scale by their shockwave
// modifier, and take the player of the entity they sit on.
#include <gtest/gtest.h>

#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallCollisionCreateShockwave.h"
#include "gameplay/entities/behaviours/EntityBehaviourBomb.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

TEST_F(BrickWorld, BombsAndShockwavesAreScaledByTheShockwaveModifier) {
    auto target = MakeBrick(BrickType::Node_Brick_001);
    target->SetVulnerability(Brick::VulnerabilityParams(2.0f));
    target->SetDamageModifierShockwave(0.5f);
    auto bombBrick = MakeBrick(BrickType::Node_Brick_002);
    bombBrick->SetPlayerIndex(1);
    auto bomb = EntityBehaviourBomb::Create(bombBrick, nullptr, 20, nullptr);
    EXPECT_FLOAT_EQ(target->CountDamageFrom(bomb.get()), 250.0f);
    EXPECT_EQ(bomb->PlayerIndex(), 1);

    auto ball = MakeBall(Vector3(30, 0, 0));
    ball->SetPlayerIndex(1);
    auto shockwave = std::make_shared<EntityBehaviourBallCollisionCreateShockwave>(ball, nullptr, nullptr, 15.0f);
    EXPECT_EQ(shockwave->PlayerIndex(), 1);
    EXPECT_FLOAT_EQ(target->CountDamageFrom(shockwave.get()), 1.0f);
    shockwave->Destroy();

    // The vortex's steered push is the entity model's one.
    ball->Rigidbody2D()->SetVelocity(Engine::Vector2(10, 0));
    const Vector3 f = EntityBehaviourVortexGust::CalculatePerpendicularForce(*ball, Vector3(-3, 4, 0));
    EXPECT_NEAR(f.y, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace BrickTest
