// The ends of the second bad bat's fight: the regular death outside the
// story mode, the story mode's outro with its background camera, the
// backing brick's death, and a picture of the outro.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourBadBat2BackingDeath.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using Vitrel::Audio::AudioId;
using B = BrickType;
using Engine::Vector3;

class BadBat2Death : public BossArena {
protected:
    bool Build(bool storyMode) {
        if (!(storyMode ? BuildStoryBoss(9) : BuildBossRushLevel(9))) return false;
        body = BrickOfType(B::Node_BadBat_001);
        backing = BrickOfType(B::Node_BadBat_002);
        weakPoint = BrickOfType(B::Node_BadBat_003);
        if (!body || !backing || !weakPoint) return false;
        StartFight();
        return true;
    }
    // The weak point's last hit points go in game, as a ball's hit would.
    void Kill() { weakPoint->Destroy(true); }
    bool BlownUp() const { return weakPoint->ContainsBehaviour<EntityBehaviourBlowUpInSlowmotion>(); }
    int Stopped(AudioId id) const {
        return static_cast<int>(std::count(sound.calls.begin(), sound.calls.end(), std::make_pair(false, id)));
    }
    // Seconds of frames until `done`, at most `limit`.
    double SecondsUntil(const std::function<bool()>& done, float limit) {
        double t = 0;
        RunUntilWithin([&] {
            if (done()) return true;
            t += kFrame;
            return false;
        }, limit);
        return t;
    }

    int OutroSteps() const { return static_cast<int>(std::count(funnel.begin(), funnel.end(), "End cut scene started")); }

    std::shared_ptr<Brick> body, backing, weakPoint;
};

// Outside the story mode: the weak point blows up 4 s after its death
// began and goes when the slow motion ends, with the explosion sound.
TEST_F(BadBat2Death, OutsideTheStoryModeTheWeakPointGoesWhenItsSlowMotionEnds) {
    ASSERT_TRUE(Build(false));
    Kill();
    EXPECT_FALSE(weakPoint->IsDestroying());
    EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), AudioEventId::BossesBadBat02DeathRegular), 1);
    EXPECT_TRUE(backing->GetBehaviour<EntityBehaviourBadBat2BackingDeath>()->IsDying());
    // The blow-up takes the weak point's own behaviour: the solver setting goes.
    EXPECT_NEAR(SecondsUntil([&] { return BlownUp(); }, 5.0f), 4.0, 2 * kFrame);
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
    EXPECT_EQ(Stopped(AudioId::IngameBossExplode), 0);
    ASSERT_TRUE(RunUntilWithin([&] { return weakPoint->IsDestroying(); }, 5.0f));
    EXPECT_EQ(Stopped(AudioId::IngameBossExplode), 1);
    EXPECT_EQ(OutroSteps(), 0);
    ASSERT_TRUE(RunUntilWithin([&] { return std::count(journal.begin(), journal.end(), "LevelGoalsReached 9") == 1; },
                               5.0f))
        << log.Text();
}

// The story mode's outro: the background camera on the world camera, the
// funnel's end step once, the blow-up after the six explosions (1 s, then
// 3.1 s) and the weak point gone 8 s of game time later.
TEST_F(BadBat2Death, InTheStoryModeTheOutroRunsThroughTheBackgroundCamera) {
    ASSERT_TRUE(Build(true));
    Kill();
    Engine::GameObject* cameraObject = Engine::GameObject::Find("TempBgCamera");
    ASSERT_NE(cameraObject, nullptr);
    const auto* camera = cameraObject->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 20.0f);
    EXPECT_EQ(camera->cullingMask(), 1 << Engine::PhysicsLayers::NameToLayer("GameplayBg"));
    EXPECT_EQ(cameraObject->transform()->parent(), mono->WorldVisual()->WorldCamera->transform());
    EXPECT_EQ(body->gameEntityMono()->gameObject()->layer(), Engine::PhysicsLayers::NameToLayer("GameplayBg"));
    EXPECT_EQ(OutroSteps(), 1);
    EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), AudioEventId::BossesBadBat02DeathOutro), 1);
    EXPECT_GE(sound.musicStops, 1);
    EXPECT_NEAR(SecondsUntil([&] { return BlownUp(); }, 6.0f), 4.1, 3 * kFrame);
    // Scaled seconds: the slow motion stretches them.
    RunSeconds(7.8f);
    EXPECT_FALSE(weakPoint->IsDestroying());
    ASSERT_TRUE(RunUntilWithin([&] { return weakPoint->IsDestroying(); }, 5.0f));
    EXPECT_EQ(Stopped(AudioId::IngameBossExplode), 0);
    EXPECT_EQ(OutroSteps(), 1);
    // The last level of the last world: the game is over.
    ASSERT_TRUE(RunUntilWithin([&] { return worldsCompleted == 1; }, 5.0f)) << log.Text();
}

// Once its death has begun the backing brick swallows nothing more, and
// damage does not destroy it before its death does.
TEST_F(BadBat2Death, ADyingBackingBrickSwallowsNothing) {
    ASSERT_TRUE(Build(false));
    Kill();
    EXPECT_EQ(backing->Behaviours().size(), 1u);
    EXPECT_TRUE(backing->IsIndestructible());
    const LevelBrickData record(backing->WorldPosition() + Vector3(6, 0, 0), {}, Vector3::one(), B::Node_Brick_001, -1,
                                1.0f, "", false);
    const auto thrown = EntitiesFactory().CreateEntity<Brick>(record);
    ASSERT_NE(thrown, nullptr);
    thrown->Rigidbody2D()->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    thrown->Rigidbody2D()->SetVelocity({-60, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), std::make_pair(true, AudioId::IngameBrickLost)), 0);
    // 5.2 s of game time, which the weak point's slow motion stretches.
    ASSERT_TRUE(RunUntilWithin([&] { return backing->IsDestroying(); }, 10.0f));
}

// A weak point taken by the clean-up runs no death.
TEST_F(BadBat2Death, AWeakPointClearedAwayStartsNoDeath) {
    ASSERT_TRUE(Build(true));
    const auto target = weakPoint->GetBehaviour<EntityBehaviourCollisionBadBatVisualTargetBall>();
    weakPoint->Destroy(false);
    EXPECT_FALSE(target->IsDying());
    EXPECT_EQ(OutroSteps(), 0);
}

// Mid-outro, seen through the background camera: the boss in the distance
// amid its explosions. Kept as bad_bat_outro.png.
TEST_F(BadBat2Death, ThePictureOfTheOutro) {
    Vitrel::Tests::ScreenCapture screen(480, 270, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    ASSERT_TRUE(Build(true));
    Kill();
    RunSeconds(2.0f);
    const Engine::Image image = screen.Frame(1);
    ASSERT_EQ(image.width(), 480);
    screen.Save(image, "bad_bat_outro.png");
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const auto p = image.GetPixel(x, y);
            lit += p.r + p.g + p.b > 300;
        }
    EXPECT_GT(lit, 5);
}

}  // namespace
}  // namespace BossArenaTest
