/*
 * Loads the template Templates/Sparks from the fixture folder, makes one copy of it and reads the
 * particle modules back from the copy's components. Values are compared with literals where the
 * fixture sets them, and with a default-constructed module where it does not. Registration and the
 * root override have to come before the load, and the resources are unloaded while the application
 * still exists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Application.h"

namespace Engine::Test {
namespace {

TEST(ParticlesContent, AuthoredModuleValuesReachEveryCopyAndTheRestKeepDefaults) {
    RegisterRenderContent();
    RegisterParticlesContent();
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    // Without the variable the path starts at the working directory, so the test then has to be
    // run from the source root.
    ContentPaths::SetRootOverride(std::filesystem::path(source ? source : ".") / "tests" / "fixtures" / "render");
    {
        Application app;
        auto sparks = Resources::Load<Template>("Templates/Sparks");
        ASSERT_NE(sparks, nullptr);
        GameObject* copy = sparks->Instantiate();
        auto* ps = copy->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        const ParticleMainModule defaults;
        EXPECT_EQ(ps->main().duration, 1.5f);
        EXPECT_FALSE(ps->main().loop);
        EXPECT_EQ(ps->main().startLifetime, 0.5f);
        EXPECT_EQ(ps->main().startColor, Color(1, 0.5f, 0, 1));
        EXPECT_EQ(ps->main().maxParticles, 40);
        EXPECT_FALSE(ps->main().playOnAwake);
        EXPECT_EQ(ps->main().simulationSpace, ParticleSystemSimulationSpace::World);
        EXPECT_EQ(ps->main().stopAction, ParticleSystemStopAction::Destroy);
        EXPECT_EQ(ps->main().startSpeedMax, defaults.startSpeedMax);  // not authored
        EXPECT_EQ(ps->emission().rateOverTime, 0.0f);
        EXPECT_TRUE(ps->emission().enabled);
        // Stops the test on a wrong count, since bursts[0] below would read past the end of an
        // empty list.
        ASSERT_EQ(ps->emission().bursts.size(), 1u);
        EXPECT_EQ(ps->emission().bursts[0].count, 12);
        EXPECT_EQ(ps->shape().shapeType, ParticleSystemShapeType::Circle);
        EXPECT_EQ(ps->shape().radius, 0.25f);
        EXPECT_EQ(ps->shape().angle, ParticleShapeModule().angle);
        EXPECT_EQ(ps->randomSeed(), 7u);
        EXPECT_FALSE(ps->useAutoRandomSeed());
        auto* renderer = copy->GetComponent<ParticleSystemRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder(), 2);
        // Compares pointers: loading the path again has to give the very material the renderer
        // holds, not an equal one.
        EXPECT_EQ(renderer->sharedMaterial(), Resources::Load<MaterialAsset>("Materials/Blue")->material());
        Resources::UnloadAll();
    }
    ContentPaths::SetRootOverride({});
}

}  // namespace
}  // namespace Engine::Test
