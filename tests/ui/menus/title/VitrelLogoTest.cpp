/*
 * Tests how the logo plays its start and away animations, scrolls two materials and switches
 * post-processing with the quality tier. The fixture wires the logo by hand under an inactive
 * root, and each test activates that root once its own settings are in place. Timings follow the
 * clip lengths in LogoController, and scroll values are read back from the materials that the
 * renderers share. Screen and quality settings are static state, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "shell/visuals/QualitySettingsManager.h"
#include "ui/menus/title/AnimatedBack.h"
#include "ui/menus/title/VitrelLogo.h"

using namespace TitleTest;
using Vitrel::QualitySettingsManager;
using Vitrel::UI::VitrelLogo;

namespace {

class Logo : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        root = GameObject::Create("VitrelLogo");
        // Kept inactive while it is wired, so the logo does not wake with its animator and
        // renderers still null.
        root->SetActive(false);
        animator = root->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(LogoController());
        logoMaterial = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
        dustMaterial = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
        auto renderer = [&](const char* name, std::shared_ptr<Engine::Material> material) {
            auto* r = GameObject::Create(name, root->transform())->AddComponent<Engine::MeshRenderer>();
            // Set as the shared material, so what the logo writes can be read through logoMaterial
            // and dustMaterial; a copy per renderer would hide it.
            r->SetSharedMaterial(std::move(material));
            return r;
        };
        logo = root->AddComponent<VitrelLogo>();
        logo->_animator = animator;
        logo->_splashVitrelLogoRenderer = renderer("Logo", logoMaterial);
        logo->_ambientParticlesRenderer = renderer("Particles", dustMaterial);
        layer = GameObject::Create("PostProcess", root->transform())->AddComponent<Engine::PostProcessLayer>();
    }
    void TearDown() override {
        Engine::QualitySettings::Reset();
        Engine::Screen::Reset();
        TitleScene::TearDown();
    }

    GameObject* root = nullptr;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Engine::Material> logoMaterial, dustMaterial;
    VitrelLogo* logo = nullptr;
    Engine::PostProcessLayer* layer = nullptr;
};

TEST_F(Logo, StartAndAwayReportTheirEndsAndAwayNeedsPermission) {
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("MenuLoop.Loop"));
    int started = 0, away = 0;
    logo->PlayStart([&] { ++started; });
    // Start lasts 1 s: the callback is still due after 0.5 s and has come after 1.1 s.
    Run(0.5);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("StartForBG.StartForBG"));
    Run(0.6);
    EXPECT_EQ(started, 1);

    logo->PlayAway([&] { ++away; });
    // Four times the length of the away clip, so a callback would have had ample time to arrive.
    Run(2.0);
    EXPECT_EQ(away, 0) << "the away animation was not allowed";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Start.Start"));

    logo->CanPlayAwayAnimation = true;
    logo->PlayAway([&] { ++away; });
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Away.Away"));
    EXPECT_EQ(away, 0);
    Run(0.6);
    // One and not two: the refused request was dropped, not kept until permission came.
    EXPECT_EQ(away, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(Logo, TheLoopScrollsTheSharedMaterialsWithGameTime) {
    logo->_particlesSpeedV = 0.5f;
    root->SetActive(true);
    // An empty callback is accepted, as this test has no interest in the end of the start
    // animation.
    logo->PlayStart({});
    Run(1.0);
    const float now = Engine::Time::time();
    // With game time at 1.0, the gas offset is about -0.2, the dust's U about 1.0 and its V about
    // 0.5. The tolerance leaves room for a value written one 0.02 s frame earlier.
    EXPECT_NEAR(logoMaterial->GetFloat(VitrelLogo::GasOffset), now * -0.2f, 0.03f);
    EXPECT_NEAR(dustMaterial->GetFloat(VitrelLogo::DustOffsetU), now, 0.03f);
    EXPECT_NEAR(dustMaterial->GetFloat(VitrelLogo::DustOffsetV), now * 0.5f, 0.03f);
    Engine::Time::SetTimeScale(0.0f);
    const float held = logoMaterial->GetFloat(VitrelLogo::GasOffset);
    // Frames still run here, 25 of them, but game time stands still, so an offset counted in
    // frames or real time would drift.
    Run(0.5);
    EXPECT_FLOAT_EQ(logoMaterial->GetFloat(VitrelLogo::GasOffset), held) << "a paused game holds the scroll";
}

TEST_F(Logo, PostProcessingFollowsTheQualityTierWhileEnabled) {
    GameObject* object = GameObject::Create("QualitySettingsManager");
    // Inactive until its tiers are listed, so the manager does not wake with an empty table.
    object->SetActive(false);
    auto* quality = object->AddComponent<QualitySettingsManager>();
    for (auto [tier, disable] : {std::pair{QualitySettingsManager::QualitySetting::Low, true},
                                 std::pair{QualitySettingsManager::QualitySetting::High, false}}) {
        QualitySettingsManager::PlatformQualitySetting entry;
        entry.QualityLevel = tier;
        entry.DisablePostProcess = disable;
        quality->m_platformQualitySettings.push_back(entry);
    }
    object->SetActive(true);
    // Chosen before the logo is enabled, so the logo has to read the current tier itself instead
    // of waiting for a change.
    quality->SetCurrentQualitySetting(QualitySettingsManager::QualitySetting::Low);

    root->SetActive(true);
    EXPECT_FALSE(layer->enabled()) << "the current tier is applied at once";
    quality->SetQuality(QualitySettingsManager::QualitySetting::High, false);
    EXPECT_TRUE(layer->enabled());
    root->SetActive(false);
    // Low turns post-processing off, so a layer that stays on shows that the change did not reach
    // the logo.
    quality->SetQuality(QualitySettingsManager::QualitySetting::Low, false);
    EXPECT_TRUE(layer->enabled()) << "a disabled logo no longer listens";
    // Called directly with no settings, which must leave the layer as it was.
    logo->OnQualitySettingChanged(nullptr);
    EXPECT_TRUE(layer->enabled());
}

}  // namespace
