// The bat's gust and vortex effects as its content authors them, on the real
// bat at the bottom pit: the vortex follower carried after the bat, and
// pictures kept in the test's output folder: the gust particles spiralling
// out of the bat's cone (bat_gust_spiral.png), the vortex trailing behind
// the moving bat (bat_vortex_trail.png) and the vortex effect's swirl
// fading in (vortex_effect_fade.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/content/Template.h"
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
    // An orthographic camera over `centre` at `pixelsPerUnit`, for a screen
    // of `height` pixels.
    static void LookAt(Vector3 centre, int height, float pixelsPerUnit) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({centre.x, centre.y, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(static_cast<float>(height) / 2.0f / pixelsPerUnit);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});
    }
    static void Paste(Engine::Image& into, const Engine::Image& from, int atX) {
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) into.SetPixel(atX + x, y, from.GetPixel(x, y));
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
    bat->PlayAnimMovement(0.25f);  // toward +x: the clip runs from +x to -x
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
    LookAt(centre, kHeight, kPixelsPerUnit);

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
    Paste(picture, shot, 0);
    Paste(picture, traces, kWidth);
    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "bat_gust_spiral.png").empty());
    pits.Destroy();
}

TEST_F(BatAirPowers, TheVortexTrailsBehindTheMovingBat) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    PitController pits(entities->WallsPitsResources, hub, entitiesRoot);
    pits.SpawnPit(BatEntry());
    auto bat = ArrivedBat();
    Engine::ParticleSystem* vortex = Fx(*bat)->VortexParticleSystem();
    vortex->Play(true);
    Seconds(0.6);  // still: the stream comes straight back to the bat
    const Vector3 start = bat->WorldPosition();
    // Then along the pit toward +x at 32 units a second (the clip runs from
    // +x to -x).
    for (int step = 1; step <= 50; ++step) {
        bat->PlayAnimMovement(0.5f - 0.004f * static_cast<float>(step));
        Steps(1);
    }
    const Vector3 at = bat->WorldPosition();
    ASSERT_NEAR(at.x - start.x, 32.0f, 0.5f);
    LookAt(at + Vector3(-8, 10, 0), kHeight, kPixelsPerUnit);
    Steps(1);
    const Engine::Image shot = screen.Read();
    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "bat_vortex_trail.png").empty());

    // The stream is fed from behind the bat: most particles are to its
    // left, and all come from the playfield side.
    ASSERT_GT(vortex->particleCount(), 10);
    int behind = 0;
    for (const Vector3& p : vortex->positions()) {
        EXPECT_GT(p.y, at.y) << p.x;
        behind += p.x < at.x - 1.0f;
    }
    EXPECT_GT(behind, vortex->particleCount() * 3 / 4);
    pits.Destroy();
}

TEST_F(BatAirPowers, TheVortexEffectsSwirlFadesInBeforeItSettles) {
    Vitrel::Tests::ScreenCapture screen(kHeight, kHeight, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    LookAt({}, kHeight, 16);
    auto vortexTemplate = Engine::Resources::Load<Engine::Template>("Gameplay/Templates/Effects/Vortex");
    ASSERT_TRUE(vortexTemplate && vortexTemplate->root());
    Engine::GameObject* effect = vortexTemplate->Instantiate();
    ASSERT_NE(effect, nullptr);
    // Only the swirl: the particles would hide its fade.
    effect->GetComponent<Engine::ParticleSystem>()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);

    // The swirl at 0.1 s, 0.3 s and 1 s (its fade takes half a second),
    // read on its ring (the disc is 6 across: the ring runs near 2.5 out).
    Engine::Image picture(kHeight * 3, kHeight);
    const double times[3] = {0.1, 0.3, 1.0};
    double now = 0;
    int ring[3] = {};
    for (int i = 0; i < 3; ++i) {
        Seconds(times[i] - now);
        now = times[i];
        const Engine::Image shot = screen.Read();
        Paste(picture, shot, kHeight * i);
        for (int x = 0; x < kHeight; ++x) ring[i] = std::max<int>(ring[i], shot.GetPixel(x, kHeight / 2).b);
    }
    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "vortex_effect_fade.png").empty());
    EXPECT_LT(ring[0] + 20, ring[1]);
    EXPECT_LT(ring[2] + 10, ring[1]);
    EXPECT_LT(ring[0] + 10, ring[2]);
}

}  // namespace
}  // namespace BrickTest
