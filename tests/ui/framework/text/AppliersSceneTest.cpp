// The palette's appliers in a drawn scene: a canvas image from content, a
// mesh renderer with two material slots and a particle system, recoloured
// by switching the palette's override set. Keeps the frames as
// palette_base.png and palette_night.png in the test's working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <fstream>

#include <stdlib.h>

#include "StylingFixture.h"
#include "app/GameContent.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/text/MasterColourAppliers.h"
#include "support/ScreenCapture.h"

namespace Corvane::UI {
namespace {

using Engine::Color;
using Testing::MasterColour;

// Width and height of the offscreen target in pixels. The camera's size is derived from it, so the
// pixel positions in the tests depend on it.
constexpr int kSize = 128;
// Each Night colour is far from its base colour in at least one channel, so a missed switch cannot
// pass within the tolerance. `kLeft` has no Night partner because no applier drives the first
// material slot.
constexpr Color kPanel{0.2f, 0.4f, 0.9f, 1};
constexpr Color kPanelNight{0.9f, 0.3f, 0.1f, 1};
constexpr Color kLeft{0.9f, 0.9f, 0.9f, 1};
constexpr Color kRight{0.1f, 0.8f, 0.2f, 1};
constexpr Color kRightNight{0.9f, 0.8f, 0.1f, 1};
constexpr Color kSpark{1, 1, 1, 1};
constexpr Color kSparkNight{0.4f, 0.9f, 1, 1};

// The top half: a canvas with one panel image and its applier.
constexpr const char* kSceneTemplate = R"({
  "$type": "Template",
  "root": {
    "name": "PaletteScene",
    "rectTransform": {},
    "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
    "children": [{
      "name": "Panel",
      "rectTransform": {"anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 1, "y": 1},
                        "sizeDelta": {"x": -16, "y": -16}},
      "components": [
        {"$type": "Image", "$id": 1, "color": {"r": 0, "g": 0, "b": 0, "a": 1}},
        {"$type": "Corvane.UI.MasterColourImage", "m_target": {"$local": 1}, "m_masterColour": "Panel"}
      ]
    }]
  }
})";

// Builds the whole chain anew for each test: palette, content folder, GL context, device,
// application, render system and scene. The palette is installed before the scene so that the
// appliers find their keys when they first look them up.
class AppliersScene : public Testing::StylingRegistry {
protected:
    void SetUp() override {
        RegisterGameContent();
        palette = Testing::MakePalette(
            {MasterColour("Panel", kPanel), MasterColour("Right", kRight), MasterColour("Spark", kSpark)},
            {{"Night", {MasterColour("Panel", kPanelNight), MasterColour("Right", kRightNight),
                        MasterColour("Spark", kSparkNight)}, {}}});
        Install(palette);

        // `mkdtemp` replaces the trailing X characters in the buffer itself, so it needs writable
        // storage, and afterwards `pattern` holds the real path. `root` is set only once that has
        // worked, which TearDown relies on.
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-palette-scene-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Resources" / "UI");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it. Its place under Resources gives the load path
        // "UI/PaletteScene".
        std::ofstream(root / "Resources" / "UI" / "PaletteScene.json") << kSceneTemplate;
        Engine::ContentPaths::SetRootOverride(root);

        std::string error;
        context = Engine::GLContext::CreateOffscreen(kSize, kSize, &error);
        ASSERT_TRUE(context) << error;
        // The device is built on the context and the render system on the device, so each must
        // outlive the one made after it.
        device = std::make_unique<Engine::GLRenderDevice>(*context);
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kSize, kSize, 160.0f, {0, 0, kSize, kSize});
        app = std::make_unique<Engine::Application>();
        system = std::make_unique<Engine::RenderSystem>(*device);
        system->Attach(*app);
        BuildWorld();

        // The capture starts after BuildWorld, so the count below covers just the loading and
        // instantiating of the template.
        Engine::ScopedLogCapture log;
        auto scene = Engine::Resources::Load<Engine::Template>("UI/PaletteScene");
        ASSERT_NE(scene, nullptr) << log.Text();
        Engine::GameObject* canvas = scene->Instantiate();
        ASSERT_NE(canvas, nullptr);
        image = canvas->GetComponentInChildren<Engine::UI::Image>();
        ASSERT_NE(image, nullptr);
        // Warnings count as failures too, so a problem reported while the template loads shows up
        // here with its text and not later as a wrong pixel.
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
    }
    // Takes things down in the reverse of their dependence: the render system before the
    // application and device, and the device before its GL context. This also runs when an
    // assertion ends SetUp early, so members may still be null. The content override is cleared
    // before the folder behind it is deleted, and an empty `root` means there is no folder to
    // delete.
    void TearDown() override {
        system.reset();
        app.reset();
        device.reset();
        context.reset();
        Engine::Screen::Reset();
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        if (!root.empty()) std::filesystem::remove_all(root);
        Testing::StylingRegistry::TearDown();
    }

    // The bottom half, one world unit per pixel: two quads of one mesh, each
    // its own material slot, with an applier on slot 1; sparks beside them.
    void BuildWorld() {
        Engine::GameObject* camObject = Engine::GameObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        // The orthographic size is half the view's height, so 64 shows world y from -64 to 64 on
        // 128 pixels. A world point (x, y) lands at pixel (64 + x, 64 - y) counted from the top
        // left.
        cam->SetOrthographicSize(kSize / 2.0f);
        cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({0.05f, 0.05f, 0.1f, 1});

        Engine::GameObject* meshObject = Engine::GameObject::Create("Slots");
        auto mesh = Engine::Mesh::Create();
        // The quads share no vertices. The left one covers columns 8 to 40 and the right one 48 to
        // 80, both in rows 72 to 120, so their centres are the pixels (24, 96) and (64, 96) that
        // the tests read.
        const Engine::Vector3 v[] = {{-56, -56, 0}, {-24, -56, 0}, {-24, -8, 0}, {-56, -8, 0},
                                     {-16, -56, 0}, {16, -56, 0},  {16, -8, 0},  {-16, -8, 0}};
        const int left[] = {0, 1, 2, 0, 2, 3};
        const int right[] = {4, 5, 6, 4, 6, 7};
        mesh->SetVertices(v);
        // The count is set first so that submesh 1 exists when its triangles are given. Submesh 0
        // is drawn with the first material and submesh 1 with the second.
        mesh->SetSubMeshCount(2);
        ASSERT_TRUE(mesh->SetTriangles(left, 0));
        ASSERT_TRUE(mesh->SetTriangles(right, 1));
        meshObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        renderer = meshObject->AddComponent<Engine::MeshRenderer>();
        leftShared = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
        leftShared->SetColor("_Color", kLeft);
        rightShared = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
        // Black is not a palette colour here, so green or yellow in this slot can only have come
        // from the applier.
        rightShared->SetColor("_Color", {0, 0, 0, 1});
        renderer->SetSharedMaterials({leftShared, rightShared});
        slotApplier = meshObject->AddComponent<MasterColourRenderer>();
        // The slot is chosen before UpdateColour so that the first colour goes to the right quad
        // and leaves the left one alone.
        slotApplier->m_materialIndex = 1;
        slotApplier->SetMasterColourKey("Right");
        slotApplier->SetTarget(renderer);
        slotApplier->UpdateColour();

        Engine::GameObject* fx = Engine::GameObject::Create("Sparks");
        fx->transform()->SetPosition({40, -32, 0});
        sparks = fx->AddComponent<Engine::ParticleSystem>();
        // The system is stopped and emptied before it is configured and played again at the end,
        // so no particle is born with half of the settings.
        sparks->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        sparks->SetUseAutoRandomSeed(false);
        sparks->SetRandomSeed(5);
        // A lifetime of 100 seconds against a frame of 1/60 keeps the spark from expiring, and
        // zero speed keeps it in place. Its centre is at world (40, -32), which is pixel (104,
        // 96).
        sparks->main().startLifetime = 100;
        sparks->main().SetStartSpeed(0);
        sparks->main().SetStartSize(20);
        // With emission off, the particles come from the explicit Emit in Frame, one for each
        // picture.
        sparks->emission().enabled = false;
        fx->AddComponent<Engine::ParticleSystemRenderer>();
        auto* sparkApplier = fx->AddComponent<MasterColourParticleSystem>();
        sparkApplier->SetMasterColourKey("Spark");
        sparkApplier->SetTarget(sparks);
        sparkApplier->UpdateColour();
        sparks->Play();
    }

    // Draws a frame with one fresh spark in the current start colour.
    Engine::Image Frame() {
        // A particle takes its colour when it is emitted. Without the Clear, a spark from an
        // earlier frame would stay on screen in the old colour beneath the new one.
        sparks->Clear();
        sparks->Emit(1);
        app->RunFrames(1, 1.0 / 60.0);
        return system->ReadScreen();
    }
    // Turns 8-bit channels into the 0 to 1 range of the palette colours. Storage rounds a channel
    // by up to about 0.002, so compare with a tolerance.
    static Color PixelAt(const Engine::Image& img, int x, int y) {
        const auto p = img.GetPixel(x, y);
        return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
    }
    // An empty result means that no picture was written. The assertion returns from this helper
    // alone, so the test goes on and still checks its pixels.
    void Save(const Engine::Image& img, const char* name) {
        ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(img, name).empty());
    }

    std::shared_ptr<MasterColourList> palette;
    std::filesystem::path root;
    std::unique_ptr<Engine::GLContext> context;
    std::unique_ptr<Engine::GLRenderDevice> device;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> system;
    // The raw pointers refer to components owned by their game objects and must not be used once
    // TearDown has begun.
    Engine::UI::Image* image = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    MasterColourRenderer* slotApplier = nullptr;
    Engine::ParticleSystem* sparks = nullptr;
    std::shared_ptr<Engine::Material> leftShared, rightShared;
};

// Compares colour without alpha. The tolerance of 0.02 is about five steps of an 8-bit channel.
void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 0.02f);
    EXPECT_NEAR(a.g, b.g, 0.02f);
    EXPECT_NEAR(a.b, b.b, 0.02f);
}

// Pixel rows are top first: the panel fills the top half, the slots the
// bottom left, the spark the bottom right.
TEST_F(AppliersScene, SwitchingTheOverrideSetRecoloursEveryApplierBeforeReturning) {
    const Engine::Image base = Frame();
    Save(base, "palette_base.png");
    // The panel is inset by 8 pixels on each side of the top half, so it covers rows 8 to 56 and
    // (64, 32) is its centre.
    ExpectNear(PixelAt(base, 64, 32), kPanel);
    ExpectNear(PixelAt(base, 24, 96), kLeft);
    ExpectNear(PixelAt(base, 64, 96), kRight);
    // The spark's texture is soft-edged, so its centre is only close to the
    // start colour: white, then clearly short of red at night.
    EXPECT_GT(PixelAt(base, 104, 96).r, 0.8f);

    palette->SetActiveOverride(std::string("Night"));
    // Before any frame: the appliers ran inside the call.
    EXPECT_EQ(image->color(), kPanelNight);
    // The renderer's second slot now holds a material other than `rightShared`, which is how the
    // slot can change while the authored material stays black.
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor("_Color"), kRightNight);
    EXPECT_EQ(renderer->sharedMaterials()[0]->GetColor("_Color"), kLeft);
    EXPECT_EQ(sparks->main().startColor, kSparkNight);
    // The shared materials stay as authored.
    EXPECT_EQ(rightShared->GetColor("_Color"), Color(0, 0, 0, 1));

    const Engine::Image night = Frame();
    Save(night, "palette_night.png");
    ExpectNear(PixelAt(night, 64, 32), kPanelNight);
    ExpectNear(PixelAt(night, 24, 96), kLeft);
    ExpectNear(PixelAt(night, 64, 96), kRightNight);
    // Low red alone would also fit the dark background. The green check that follows proves that
    // the spark was drawn.
    EXPECT_LT(PixelAt(night, 104, 96).r, 0.55f);
    EXPECT_GT(PixelAt(night, 104, 96).g, 0.7f);

    // Without an active set the lookups return to the default entries, again before the call
    // returns.
    palette->UnsetActiveOverride();
    EXPECT_EQ(image->color(), kPanel);
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor("_Color"), kRight);
    EXPECT_EQ(sparks->main().startColor, kSpark);
    ExpectNear(PixelAt(Frame(), 64, 32), kPanel);
}

TEST_F(AppliersScene, AMissingKeyIsOpaqueMagentaAndADisabledApplierStopsFollowing) {
    auto* applier = image->gameObject()->GetComponent<MasterColourImage>();
    ASSERT_NE(applier, nullptr);
    Testing::CoreLogCapture log;
    // The alpha of 0.25 is given along with a key that does not exist. The result is fully opaque
    // magenta, so the applier's alpha does not soften the error colour.
    applier->SetColour("Nowhere", 0.25f);
    applier->UpdateColour();
    EXPECT_EQ(image->color(), Color(1, 0, 1, 1));

    // An entry that does not override alpha keeps the applier's.
    palette->m_masterColours.push_back(MasterColour("Faint", {0, 1, 0, 0.9f}, false));
    // The entry was added straight to the list, so the key lookup has to be rebuilt before "Faint"
    // can be found.
    palette->InitDictionaryCache(true);
    applier->SetColour("Faint", 0.25f);
    applier->UpdateColour();
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.25f));

    applier->SetEnabled(false);
    // Selects the set by index, and 0 is "Night". The slot's applier is still enabled at this
    // point and takes the new colour. It is disabled one step later and leaves that colour in
    // place.
    palette->SetActiveOverride(0);
    slotApplier->SetEnabled(false);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.25f));
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor("_Color"), kRightNight);  // it heard the change while enabled
    // "Faint" has no entry in the Night set, so enabling the applier again resolves to the same
    // default colour and the same alpha of 0.25.
    applier->SetEnabled(true);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.25f));
    // SetColour and UpdateColour with the missing key add up to a single warning.
    EXPECT_EQ(log.Count("Couldn't find Colour: Nowhere"), 1);
}

}  // namespace
}  // namespace Corvane::UI
