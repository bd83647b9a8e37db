/*
 * Checks that the world camera's post-processing layer and the walls' material variant follow the
 * quality tier, and that wall colours and the fade reach the renderers. The fixture builds each
 * object inactive, fills in its fields and then activates it, so the components wake fully set up.
 * Tier effects are read from the layer's enabled flag and from the LOW_QUALITY keyword on the
 * shared material; colours and the fade are read from each renderer's property block. Order
 * matters for the tier tests: the quality manager must exist before a wall is enabled, or the wall
 * does not follow it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "gameplay/entities/effects/WallVitreledMatSetter.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "tests/shell/visuals/QualityRig.h"
#include "tests/gameplay/entities/effects/GameMaterial.h"

namespace {

using namespace Vitrel::Gameplay;
using Engine::Color;
using Engine::GameObject;
using Tier = Vitrel::QualitySettingsManager::QualitySetting;

// Three different colours, so a value written to the wrong property or renderer shows up.
const Color kWall{0.2f, 0.4f, 0.9f, 1}, kRim{0.9f, 0.9f, 1, 1}, kBorder{1, 0.5f, 0, 1};

class WorldVisuals : public Vitrel::Test::QualityRig {
protected:
    // The low tier switches post-processing off; the high one is in force.
    Vitrel::QualitySettingsManager* MakeManagerWithLowTierBare() {
        Vitrel::QualitySettingsManager* m = MakeManager(Tier::Medium);
        // Writes the flag of each entry, so whatever the rig had set is replaced and the low tier
        // alone disables post-processing. The switch to High comes afterwards, so the tests start
        // from a tier with it on.
        for (auto& entry : m->m_platformQualitySettings) entry.DisablePostProcess = entry.QualityLevel == Tier::Low;
        m->SetQuality(Tier::High, false);
        return m;
    }

    // Each call makes a separate object, so renderers that share a material still have property
    // blocks of their own.
    static Engine::MeshRenderer* Renderer(const char* name, std::shared_ptr<Engine::Material> material) {
        auto* r = GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // A wall background: wall, border and one spark renderer on a shared material.
    WallMatSetter* MakeWall(bool useWorldColours = true) {
        // Replaced by each call, so keyword checks through m_wallMaterial concern the wall made
        // last.
        m_wallMaterial = EffectsTest::NewMaterial(GameShaders::kWall);
        GameObject* object = GameObject::Create("WallBackground");
        object->SetActive(false);
        auto* setter = object->AddComponent<WallMatSetter>();
        setter->m_useWorldVisualWallColour = useWorldColours;
        setter->m_meshRenderer = Renderer("Wall", m_wallMaterial);
        setter->m_borderRenderer = Renderer("Border", m_wallMaterial);
        setter->m_sparkRenderers = {Renderer("Sparks", m_wallMaterial)};
        object->SetActive(true);
        return setter;
    }

    // Returns a snapshot: after more frames a test has to fetch the block again to see new values.
    static Engine::MaterialPropertyBlock Block(const Engine::Ref<Engine::Renderer>& r) {
        Engine::MaterialPropertyBlock b;
        r->GetPropertyBlock(b);
        return b;
    }

    // A world visual root whose world camera has a post-processing layer.
    WorldVisual* MakeWorldVisual(Engine::PostProcessLayer*& layer) {
        GameObject* cameraObject = GameObject::Create("WorldCamera");
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // The layer sits on the camera's object and the visual is given the camera alone, so it
        // has to find the layer from there. The out parameter hands the layer to the test for
        // checking.
        layer = cameraObject->AddComponent<Engine::PostProcessLayer>();
        GameObject* root = GameObject::Create("WorldVisual");
        root->SetActive(false);
        auto* visual = root->AddComponent<WorldVisual>();
        visual->WorldCamera = camera;
        root->SetActive(true);
        return visual;
    }

    std::shared_ptr<Engine::Material> m_wallMaterial;
};

TEST_F(WorldVisuals, ATierWithoutPostProcessingTurnsTheLayerOffAndTheWallsLowThenBack) {
    // The manager comes first so that the visual and the wall find it when they are enabled.
    Vitrel::QualitySettingsManager* m = MakeManagerWithLowTierBare();
    Engine::PostProcessLayer* layer = nullptr;
    MakeWorldVisual(layer);
    WallMatSetter* wall = MakeWall();
    EXPECT_TRUE(layer->enabled());
    EXPECT_FALSE(m_wallMaterial->IsKeywordEnabled("LOW_QUALITY"));

    struct Step {
        Tier tier;
        bool layerOn, low;
    };
    // Goes down and up twice, so a listener that reacts just once, or in one direction, fails. The
    // last step shows that any tier with post-processing, not High alone, restores both.
    for (const Step& s : {Step{Tier::Low, false, true}, Step{Tier::High, true, false}, Step{Tier::Low, false, true},
                          Step{Tier::Medium, true, false}}) {
        m->SetQuality(s.tier, false);
        EXPECT_EQ(s.layerOn, layer->enabled()) << static_cast<int>(s.tier);
        EXPECT_EQ(s.low, m_wallMaterial->IsKeywordEnabled("LOW_QUALITY")) << static_cast<int>(s.tier);
    }

    // Disabled listeners stop following.
    wall->SetEnabled(false);
    // The Medium step left the keyword off, so a wall still listening would turn it on here.
    m->SetQuality(Tier::Low, false);
    EXPECT_FALSE(m_wallMaterial->IsKeywordEnabled("LOW_QUALITY"));
}

TEST_F(WorldVisuals, ACopiedWorldVisualFollowsTheTierItself) {
    Vitrel::QualitySettingsManager* m = MakeManagerWithLowTierBare();
    Engine::PostProcessLayer* layer = nullptr;
    WorldVisual* original = MakeWorldVisual(layer);
    GameObject* copyCamera = GameObject::Create("CopyCamera");
    copyCamera->AddComponent<Engine::Camera>();
    auto* copyLayer = copyCamera->AddComponent<Engine::PostProcessLayer>();
    GameObject* copyObject = Engine::Object::Instantiate(*original->gameObject());
    auto* copy = copyObject->GetComponent<WorldVisual>();
    // Points the copy at its own camera, so the two layers tell which visual reacted: with the
    // original disabled, its layer must stay on while the copy's goes off.
    copy->WorldCamera = copyCamera->GetComponent<Engine::Camera>();
    original->SetEnabled(false);  // only the copy listens now

    m->SetQuality(Tier::Low, false);
    EXPECT_FALSE(copyLayer->enabled());
    EXPECT_TRUE(layer->enabled());
}

TEST_F(WorldVisuals, AWallEnabledBeforeTheManagerExistsKeepsItsVariant) {
    // No manager exists when this wall is enabled, so it has nothing to subscribe to, and creating
    // the manager later does not connect it.
    WallMatSetter* wall = MakeWall();
    Vitrel::QualitySettingsManager* m = MakeManagerWithLowTierBare();
    m->SetQuality(Tier::Low, false);
    EXPECT_FALSE(m_wallMaterial->IsKeywordEnabled("LOW_QUALITY"));
    // Re-enabled once the manager is there, it follows.
    wall->SetEnabled(false);
    // No tier change follows, so the keyword can be on only because enabling applies the tier
    // already in force.
    wall->SetEnabled(true);
    EXPECT_TRUE(m_wallMaterial->IsKeywordEnabled("LOW_QUALITY"));
}

TEST_F(WorldVisuals, WallStartsInvisibleInItsWorldColoursAndFadesIn) {
    struct Case {
        bool useWorldColours;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        WallMatSetter* wall = MakeWall(c.useWorldColours);
        // The colours are given before Initialise, which writes them to the blocks together with a
        // fade of zero.
        wall->SetWallColour(kWall, kRim, kBorder);
        wall->Initialise();
        Engine::MaterialPropertyBlock block = Block(wall->m_meshRenderer);
        EXPECT_EQ(0.0f, block.GetFloat("_Fade"));
        // Without world colours the block must not hold _Colour at all, since an entry there would
        // override the material's own colour.
        EXPECT_EQ(c.useWorldColours, block.values().Has(Engine::Shader::PropertyToID("_Colour"))) << c.useWorldColours;
        if (c.useWorldColours) {
            EXPECT_EQ(kWall, block.GetColor("_Colour"));
            EXPECT_EQ(kRim, block.GetColor("_RimLightColour"));
        }
        // The border colour applies in both cases: the flag governs the wall renderer's colours
        // alone. The spark renderer takes the same colour under a different property name.
        EXPECT_EQ(kBorder, Block(wall->m_borderRenderer).GetColor("_Colour"));
        EXPECT_EQ(kBorder, Block(wall->m_sparkRenderers[0]).GetColor("Math_color_abs_1_input"));

        wall->m_fadeInDuration = 0.5f;
        wall->FadeIn();
        app->RunFrames(1, 0.25);
        block = Block(wall->m_meshRenderer);
        // Half of the 0.5 s has passed, so the ease gives 1 - (1 - 0.5)² = 0.75, where a linear
        // fade would give 0.5.
        EXPECT_NEAR(0.75f, block.GetFloat("_Fade"), 1e-4);  // ease-out quad at half time
        // Writing the fade must neither drop the colours from the block nor add them where they
        // were not used.
        EXPECT_EQ(c.useWorldColours, block.values().Has(Engine::Shader::PropertyToID("_Colour")));
        app->RunFrames(1, 0.25);
        EXPECT_FLOAT_EQ(1.0f, Block(wall->m_meshRenderer).GetFloat("_Fade"));
        // Removes the wall at once, so the next case starts without its component running.
        Engine::Object::DestroyImmediate(wall->gameObject());
    }
}

TEST_F(WorldVisuals, BrokenWallColoursEveryListedRendererWhenItStarts) {
    GameObject* object = GameObject::Create("BrokenWall");
    object->SetActive(false);
    auto* broken = object->AddComponent<WallVitreledMatSetter>();
    auto material = EffectsTest::NewMaterial(GameShaders::kWall);
    broken->m_meshRenderers = {Renderer("ShardA", material), Renderer("ShardB", material)};
    broken->SetWallColour(kWall, kRim);
    object->SetActive(true);
    // The colours were stored while the object was inactive. The first frame lets the component
    // start and write them to the renderers.
    app->RunFrames(1, 0.02);
    for (const auto& r : broken->m_meshRenderers) {
        EXPECT_EQ(kWall, Block(r).GetColor("_Colour"));
        EXPECT_EQ(kRim, Block(r).GetColor("_RimLightColour"));
    }
}

}  // namespace
