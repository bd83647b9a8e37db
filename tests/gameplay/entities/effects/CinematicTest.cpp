/*
 * Plays cinematic components in a headless application and checks what they do to materials, scene
 * objects and listeners as time passes. The fixture redirects content loading to the test fixtures
 * and captures funnel events for the life of one test. One test lets a loaded clip fire the
 * animation events at their own times, while the others hand named events straight to the
 * component. Checks fall between frame runs, so each one brackets the moment at which something
 * must have happened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationContent.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/effects/Cinematic.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/visuals/AnimateShaderPropertyByDeltaTime.h"
#include "tests/gameplay/entities/effects/GameMaterial.h"

namespace {

using namespace Vitrel::Gameplay;
using Engine::GameObject;
using Vitrel::AnimateShaderPropertyByDeltaTime;

constexpr double kFrame = 0.02;

// Only the function name is set, which is enough for tests that call ReceiveAnimationEvent
// directly instead of playing a clip.
Engine::AnimationEvent Event(const char* name) {
    Engine::AnimationEvent e;
    e.functionName = name;
    return e;
}

class Cinematics : public ::testing::Test {
protected:
    Cinematics() {
        Engine::RegisterAnimationContent();
        const char* source = std::getenv("VITREL_SOURCE_DIR");
        // Without VITREL_SOURCE_DIR the path is relative to the working directory, so the tests
        // must then be started from the source root.
        Engine::ContentPaths::SetRootOverride(std::filesystem::path(source ? source : ".") / "tests" / "fixtures" /
                                              "gameplay");
        // The sender is shared by the whole process and this one captures the fixture, so the
        // previous one is kept and must be put back before the fixture goes away.
        m_previousSender = Vitrel::AnalyticsUtils::SetFunnelSender([this](const Vitrel::FunnelEvent& e) { sent.push_back(e); });
    }
    ~Cinematics() override {
        // Done in the destructor body because sent is destroyed before app: an event sent during
        // the application's teardown must not reach the capturing lambda.
        Vitrel::AnalyticsUtils::SetFunnelSender(std::move(m_previousSender));
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
    }

    Engine::MeshRenderer* Renderer(const char* name) {
        auto* r = GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        auto shared = EffectsTest::NewMaterial(GameShaders::kEffectScroll);
        r->SetSharedMaterial(shared);
        // Kept in call order, so index 0 is the material of the first renderer a test makes.
        m_shared.push_back(shared);
        return r;
    }
    static float Float(const std::shared_ptr<Engine::Material>& m, const char* name) { return m->GetFloat(name); }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just below a whole
    // number does not lose one: 0.3 s gives 15 frames and 0.04 s gives 2.
    void Seconds(double s) { app.RunFrames(static_cast<int>(s / kFrame + 0.5), kFrame); }

    Engine::Application app;
    std::vector<Vitrel::FunnelEvent> sent;
    std::vector<std::shared_ptr<Engine::Material>> m_shared;

private:
    Vitrel::AnalyticsUtils::FunnelSender m_previousSender;
};

TEST_F(Cinematics, TheIntroClipDrivesTheShaderValuesAndItsEventsStartTheSparks) {
    auto clip = Engine::Resources::Load<Engine::AnimationClip>("Cinematics/Intro");
    ASSERT_NE(clip, nullptr);
    GameObject* root = GameObject::Create("Intro");
    // Held inactive until the renderers, the clip and the Destroyed listener are in place, so that
    // enabling the component finds them all set.
    root->SetActive(false);
    auto* intro = root->AddComponent<Cinematic>();
    intro->_bgPlane1 = Renderer("BgPlane1");
    intro->_bgPlane2 = Renderer("BgPlane2");
    intro->_batLight = Renderer("BatLight");
    intro->_ballCenter = Renderer("BallCenter");
    intro->_trail = Renderer("Trail");
    intro->_batHead = Renderer("BatHead");
    intro->_allBgBalls = Renderer("AllBgBalls");
    intro->_sparks = Renderer("Sparks");
    intro->_wallSparks = Renderer("WallSparks");
    GameObject* lines = GameObject::Create("AllElectricLines");
    intro->_allElectricLines = lines->transform();
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->AddClip(clip, "Intro");
    int ended = 0;
    intro->Destroyed.Add([&] { ++ended; });
    root->SetActive(true);
    animation->Play("Intro");

    // The checks below fall at 0.3, 0.6, 1.1, 1.14 and 1.64 s of running time; a clip with moved
    // events needs these steps moved too.
    Seconds(0.3);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3, sent[0].Progression);
    EXPECT_EQ("Intro cut sceen", sent[0].StepDetail);
    // Instance materials for the planes, ball centre and trail; shared ones for the rest.
    EXPECT_FLOAT_EQ(0.25f, Float(intro->_bgPlane2->material(), "TexturedOffset_1_alpha"));
    EXPECT_NEAR(0.15f, Float(intro->_bgPlane1->material(), "TexturedOffset_1_alpha"), 0.011f);
    EXPECT_EQ(1.0f, Float(m_shared[0], "TexturedOffset_1_alpha"));  // the shared material keeps the shader's default
    EXPECT_FLOAT_EQ(0.5f, Float(intro->_batLight->sharedMaterial(), "ScrollingTexture_VertAlpha_1_offset_v"));
    EXPECT_EQ(Engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f), intro->_ballCenter->material()->GetVector("Math_color_abs_1_input"));
    EXPECT_FLOAT_EQ(0.75f, Float(intro->_trail->material(), "TexturedOffset_1_offset_u"));
    EXPECT_FLOAT_EQ(2.0f, Float(intro->_batHead->sharedMaterial(), "Environment_map_cubic_1_intensity"));
    EXPECT_FLOAT_EQ(0.125f, Float(intro->_allBgBalls->sharedMaterial(), "TexturedOffset_1_offset_u"));
    // Absent before the event, which shows that OnSparks adds the animator and not the activation.
    EXPECT_EQ(nullptr, intro->_sparks->gameObject()->GetComponent<AnimateShaderPropertyByDeltaTime>());

    Seconds(0.3);  // past OnSparks
    auto* sparks = intro->_sparks->gameObject()->GetComponent<AnimateShaderPropertyByDeltaTime>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ("Particle_1_Scroll", sparks->_propertyName);
    EXPECT_TRUE(sparks->IsRepeating);
    EXPECT_FLOAT_EQ(1.5f, sparks->Speed);
    EXPECT_TRUE(lines->activeSelf());

    Seconds(0.5);  // past OnWallVitrel
    EXPECT_FALSE(lines->activeSelf());
    EXPECT_TRUE(intro->_hackVitreledWallSize);
    lines->SetActive(true);  // something else turns them back on: kept off
    // Two frames are enough for the component to switch the lines off again while the hack flag is
    // set.
    Seconds(0.04);
    EXPECT_FALSE(lines->activeSelf());

    Seconds(0.5);  // past OnWallSparks
    auto* wallSparks = intro->_wallSparks->gameObject()->GetComponent<AnimateShaderPropertyByDeltaTime>();
    ASSERT_NE(wallSparks, nullptr);
    EXPECT_FALSE(wallSparks->IsRepeating);
    // Above zero means the animator has already run and written to its material, not merely been
    // added.
    EXPECT_GT(wallSparks->_material->GetFloat("Particle_1_Scroll"), 0.0f);

    EXPECT_EQ(0, ended);
    // Disabling is what raises Destroyed, and it does so within the call, with no frame run in
    // between.
    intro->SetEnabled(false);
    EXPECT_EQ(1, ended);
    // Still the single event from the start: neither the later animation events nor the end report
    // to the funnel.
    EXPECT_EQ(1u, sent.size());
}

TEST_F(Cinematics, TheBallTrailEndsAfterItsRunAndTheTransformDropsTheHeroLine) {
    GameObject* root = GameObject::Create("Intro");
    auto* intro = root->AddComponent<Cinematic>();
    GameObject* trail = GameObject::Create("BallTrail");
    GameObject* hero = GameObject::Create("HeroElectricLine");
    intro->_ballTrail = trail->transform();
    intro->_heroElectricLine = hero->transform();
    // The return value tells whether the component handled the named event, so a misspelt name
    // stops the test here.
    ASSERT_TRUE(intro->ReceiveAnimationEvent(Event("OnBallTrailStart")));
    // 330 frames leave the trail on and 15 more must turn it off, which places its end between 6.6
    // and 6.9 s after the start event.
    Seconds(6.6);
    EXPECT_TRUE(trail->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(trail->activeSelf());
    ASSERT_TRUE(intro->ReceiveAnimationEvent(Event("OnBallTransform")));
    EXPECT_FALSE(hero->activeSelf());
}

TEST_F(Cinematics, TheOutroStartsEveryPlasmaConeAndReportsWhetherToBreakThePipeline) {
    GameObject* root = GameObject::Create("Outro");
    root->SetActive(false);
    auto* outro = root->AddComponent<Cinematic2>();
    outro->plasmaCones = {Renderer("ConeA"), Renderer("ConeB")};
    root->SetActive(true);
    ASSERT_TRUE(outro->ReceiveAnimationEvent(Event("OnPlasmaCone")));
    for (const auto& cone : outro->plasmaCones) {
        auto* anim = cone->gameObject()->GetComponent<AnimateShaderPropertyByDeltaTime>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ("m_animation_time", anim->_propertyName);
    }
    std::vector<bool> reported;
    outro->Destroyed.Add([&](bool b) { reported.push_back(b); });
    // Read when the component is disabled, so it has to be set before SetEnabled(false).
    outro->NeedBreakActionPipeline = true;
    outro->SetEnabled(false);
    // Comparing the whole vector checks both that the listener ran exactly once and that it
    // received the flag's value.
    EXPECT_EQ(std::vector<bool>{true}, reported);
}

}  // namespace
