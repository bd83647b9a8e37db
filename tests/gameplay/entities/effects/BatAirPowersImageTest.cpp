// The bat's gust and vortex effects as its content authors them, on the real
// bat at the bottom pit: the vortex follower carried after the bat, and a
// picture of the gust particles spiralling out of the bat's cone, kept as
// bat_gust_spiral.png in the test's output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/AppearFadeAnim.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/PitController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "gameplay/entities/effects/DerirazizaVortexFX.h"
#include "gameplay/entities/effects/VortexFollower.h"
#include "support/ScreenCapture.h"

namespace BrickTest {
namespace {

class BatAirPowers : public PlayWorld {
protected:
    // The bottom pit's bat, arrived and risen out of the pit.
    std::shared_ptr<Bat> ArrivedBat() {
        auto bat = Bats().SpawnBat(BatEntry());
        Seconds(3.0);
        return bat;
    }
    static VortexGustFxHelper* Fx(const Bat& bat) {
        return bat.gameEntityMono()->gameObject()->GetComponentInChildren<VortexGustFxHelper>(true);
    }
};

TEST_F(BatAirPowers, TheBatsGustAndVortexSystemsCarryTheirShapingComponents) {
    auto bat = ArrivedBat();
    VortexGustFxHelper* fx = Fx(*bat);
    ASSERT_NE(fx, nullptr);
    auto* gust = fx->GustParticleSystem()->GetComponent<DerirazizaGustFX>();
    auto* vortex = fx->VortexParticleSystem()->GetComponent<DerirazizaVortexFX>();
    ASSERT_NE(gust, nullptr);
    ASSERT_NE(vortex, nullptr);
    EXPECT_EQ(gust->m_particleSystem.get(), fx->GustParticleSystem());
    EXPECT_EQ(gust->StartParticleDatas().size(),
              static_cast<size_t>(fx->GustParticleSystem()->main().maxParticles));
    // The gust blows where the bat faces.
    const Vector3 forward = gust->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(forward, bat->FacingDirection()), 1.0f, 1e-4f);

    // Moved along its pit, the bat leaves its vortex emitter behind for a while.
    EXPECT_EQ(vortex->m_particleSystem.get(), fx->VortexParticleSystem());
    const Vector3 before = vortex->CurrentWorldTargetShapeOffset();
    bat->PlayAnimMovement(0.75f);
    Steps(2);
    const Vector3 target = vortex->transform()->TransformPoint(vortex->LocalTargetShapeOffset());
    const Vector3 now = vortex->CurrentWorldTargetShapeOffset();
    EXPECT_GT(target.x - before.x, 30.0f);
    EXPECT_GT(now.x, before.x);
    EXPECT_LT(now.x, target.x - 20.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(BatAirPowers, TheFollowerClosesOnItsTargetBeyondTheBatsFacingAndCarriesItsVortices) {
    auto bat = ArrivedBat();
    auto* follower = Engine::GameObject::Create("Follower")->AddComponent<VortexFollower>();
    follower->Bat = bat;
    follower->Offset = 2;
    follower->SetImmidiateTargetPos({0, 0, 0});
    for (int i = 0; i < 2; ++i) {
        Engine::Transform* vortex = Engine::GameObject::Create("Vortex")->transform();
        vortex->SetPosition({0, static_cast<float>(i), 0});
        follower->AddNewVortex(vortex);
    }
    follower->AddNewVortex(nullptr);
    EXPECT_EQ(follower->Count(), 2);

    follower->SetInterpolateTargetPos({10, 0, 0});
    Steps(1);  // a tenth of the way at 5 per second
    const Vector3 goal = Vector3(10, 0, 0) + bat->FacingDirection() * 2;
    const Vector3 p = follower->transform()->position();
    EXPECT_NEAR(p.x, goal.x * 0.1f, 1e-4f);
    EXPECT_NEAR(p.y, goal.y * 0.1f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(follower->transform()->right(), Vector3(1, 0, 0)), 1.0f, 1e-5f);
    Seconds(3);
    EXPECT_NEAR((follower->transform()->position() - goal).magnitude(), 0.0f, 1e-3f);
    // The vortices ride along, where they were beside it.
    EXPECT_NEAR((follower->transform()->GetChild(1)->position() - goal).magnitude(), 1.0f, 1e-3f);

    // Without its bat it stays put and says so once.
    follower->Bat.reset();
    follower->SetInterpolateTargetPos({-10, 0, 0});
    Seconds(0.2);
    EXPECT_NEAR((follower->transform()->position() - goal).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
}

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr float kPixelsPerUnit = 8;

TEST_F(BatAirPowers, TheGustSpiralsOutOfTheBatsCone) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    PitController pits(entities->WallsPitsResources, hub, entitiesRoot);
    pits.SpawnPit(BatEntry());
    auto bat = ArrivedBat();
    const Vector3 at = bat->WorldPosition();
    // The camera looks at the playfield just above the bat.
    const Vector3 centre = at + Vector3(0, 12, 0);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({centre.x, centre.y, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kHeight / 2.0f / kPixelsPerUnit);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});

    Engine::ParticleSystem* gust = Fx(*bat)->GustParticleSystem();
    gust->Play(true);
    Seconds(0.9);  // a full lifetime of particles in flight
    ASSERT_GT(gust->particleCount(), 40);
    const Engine::Image shot = screen.Read();

    // Every particle stays inside a cone opening from the bat's face along
    // its facing (with room for its size); together they fill the cone on
    // both sides of its axis.
    int left = 0, right = 0;
    const float tanHalf = std::tan(26.0f * Engine::Mathf::Deg2Rad);
    for (const Vector3& p : gust->positions()) {
        const float up = p.y - at.y, side = p.x - at.x;
        EXPECT_GT(up, 0.5f);
        EXPECT_LT(up, 30.0f);
        EXPECT_LE(std::fabs(side), 2.0f + up * tanHalf) << "at " << up << " above the bat";
        (side < 0 ? left : right)++;
    }
    EXPECT_GT(std::min(left, right), 10);

    // On the picture the pale particles show above the bat and nowhere to
    // its sides at its own height.
    auto pale = [&](const Engine::Image& image, float x, float y) {
        const Engine::Rgba8 p = image.GetPixel(static_cast<int>(kWidth / 2 + (x - centre.x) * kPixelsPerUnit),
                                               static_cast<int>(kHeight / 2 - 1 - (y - centre.y) * kPixelsPerUnit));
        return p.b > 100 && p.g > 90;
    };
    int lit = 0;
    for (float y = at.y + 3; y < at.y + 25; y += 0.25f)
        for (float x = at.x - 10; x < at.x + 10; x += 0.25f) lit += pale(shot, x, y);
    EXPECT_GT(lit, 30);
    int beside = 0;
    for (float x : {-25.0f, -18.0f, 18.0f, 25.0f})
        for (float y = at.y + 1; y < at.y + 12; y += 0.25f) beside += pale(shot, at.x + x, y);
    EXPECT_EQ(beside, 0);

    // Left: the frame; right: the brightest of the next twelve frames, so
    // each particle leaves the trace of its path around its cone.
    Engine::Image picture(kWidth * 2, kHeight);
    Engine::Image traces = shot;
    for (int frame = 0; frame < 12; ++frame) {
        Steps(1);
        const Engine::Image next = screen.Read();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Engine::Rgba8 a = traces.GetPixel(x, y), b = next.GetPixel(x, y);
                traces.SetPixel(x, y, {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), 255});
            }
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            picture.SetPixel(x, y, shot.GetPixel(x, y));
            picture.SetPixel(kWidth + x, y, traces.GetPixel(x, y));
        }
    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "bat_gust_spiral.png").empty());
    pits.Destroy();
}

}  // namespace
}  // namespace BrickTest
