// The per-language image, and the logo loaded from a logo bundle the test packs.
#include "ui/menus/widgets/VitrelLocaliseImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "TextBindingFixture.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesContentTypes.h"
#include "core/CoreContentTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/render/RenderContent.h"
#include "engine/render/Texture.h"
#include "support/TestFolder.h"
#include "tools/bundles/BundlePacker.h"
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"

namespace Vitrel::UI::Testing {
namespace {

using Corvane::AssetBundleManager::AssetBundleManager;
using Logo = VitrelLocaliseAssetBundleImage;

// The picture is blank because the tests tell these sprites apart by pointer or use only their
// size.
std::shared_ptr<Engine::Sprite> SpriteOf(int width, int height) {
    return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(Engine::Image(width, height)), 100.0f);
}

// Fixture for both kinds of image binding. A test that needs the logo bundle calls PackLogos, then
// StartBundles or OpenBundles, then MakeLogo. TearDown copes with tests that used only some of
// these or none.
class LocalisedImages : public TextBindingFixture {
public:
    void SetUp() override {
        // Content types are registered before the base fixture starts, so that they are known by
        // the time anything is loaded.
        Engine::RegisterEngineContentTypes();
        Engine::RegisterRenderContent();
        Corvane::Core::RegisterContentTypes();
        Corvane::AssetBundleManager::RegisterContentTypes();
        TextBindingFixture::SetUp();
    }
    void TearDown() override {
        // Some tests never start the manager, and the bundle is given back only if it was asked
        // for, under the same owner that asked.
        if (AssetBundleManager::Instance() && m_bundleAskedFor)
            AssetBundleManager::Instance()->UnloadAssetBundle("logos.lumora", this);
        AssetBundleManager::ResetInstance();
        // Requests still under way are waited for before the bundles are unloaded and their folder
        // is deleted.
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        Engine::ContentPaths::SetRootOverride({});
        // The environment variable belongs to the whole process, so it is pointed back at the
        // game's content for the tests that follow.
        setenv("VITREL_CONTENT_DIR", (std::string(VITREL_TEST_SOURCE_DIR) + "/content").c_str(), 1);
        std::error_code ignored;
        // The folder name is empty when no logos were packed. The error code keeps a failed
        // removal from throwing during teardown.
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
        TextBindingFixture::TearDown();
    }

    // Packs a logo bundle of two one-colour logos, "LogoEnglish" and
    // "LogoArabic", into a streaming-assets folder of the test's own (which
    // `spoil` may then damage); resources still come from the game's content.
    void PackLogos(const std::function<void(const std::filesystem::path&)>& spoil = {}) {
        m_folder = Vitrel::Tests::TestFolder("vitrel-logo");
        // Clears whatever an interrupted earlier run may have left in the folder.
        std::filesystem::remove_all(m_folder);
        const std::filesystem::path sources = m_folder / "Bundles";
        std::filesystem::create_directories(sources / "assetbundlemanager");
        std::filesystem::create_directories(sources / "logos.lumora");
        // Creates an empty file, so the manager bundle's source folder has something in it.
        std::ofstream(sources / "assetbundlemanager" / ".keep");
        Engine::Image picture(32, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) picture.SetPixel(x, y, {230, 180, 40, 255});
        std::string error;
        ASSERT_TRUE(picture.SavePNG((sources / "logos.lumora" / "logo.png").string(), &error)) << error;
        // Both sheets cut the same full 32 × 16 rectangle from the one texture, so the two logos
        // differ only in name. That is why the tests compare sprite names.
        for (const char* name : {"LogoEnglish", "LogoArabic"})
            std::ofstream(sources / "logos.lumora" / (std::string(name) + ".json"))
                << R"({"$type": "SpriteSheet", "texture": {"$ref": "logo"}, "pixelsPerUnit": 100,
                      "sprites": [{"name": ")" << name << R"(", "rect": {"x": 0, "y": 0, "width": 32, "height": 16}}]})";
        // The manager's bundle is named twice, as managerBundle and in the list of bundles, and
        // the two names have to agree.
        std::ofstream(sources / "bundles.json") << R"({"platform": "android", "managerBundle": "assetbundlemanager",
            "managerDefinition": "assetbundlemanager-def",
            "bundles": [{"name": "assetbundlemanager", "sources": ["assetbundlemanager"]},
                        {"name": "logos.lumora", "sources": ["logos.lumora"]}]})";
        std::vector<VitrelTools::PackedOutput> outputs;
        ASSERT_TRUE(VitrelTools::PackBundles(sources / "bundles.json", outputs, error)) << error;
        const std::filesystem::path bundles = m_folder / "StreamingAssets" / "AssetBundles";
        ASSERT_TRUE(VitrelTools::WriteOutputs(bundles, outputs, error)) << error;
        // The damage is done after the file is written and before a manager exists that could open
        // it.
        if (spoil) spoil(bundles / "logos.lumora");
        Engine::ContentPaths::SetRootOverride(std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "content");
        // The manager's files are looked up below this folder, while the override above keeps
        // resources coming from the source tree.
        setenv("VITREL_CONTENT_DIR", m_folder.c_str(), 1);
    }
    // The manager over those bundles with the logo bundle asked for, as the
    // audio library's preload does at start-up.
    void StartBundles() {
        auto ready = AssetBundleManager::Initialise(nullptr, "");
        RunUntilDone(ready);
        ASSERT_TRUE(ready.Result());
        // This only asks for the bundle; the loading goes on over later frames. The flag below
        // tells TearDown that there is a request to take back.
        AssetBundleManager::Instance()->LoadAssetBundle("logos.lumora", this);
        m_bundleAskedFor = true;
    }
    // ... and waits until it is open, so that sprite loads are answered in
    // the order they were asked for.
    void OpenBundles() {
        StartBundles();
        ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Instance()->IsAssetBundleDownloadedAndLoaded("logos.lumora"); }));
    }

    Logo* MakeLogo(bool withGlow) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Logo", canvas->transform());
        // Kept inactive until all the fields are filled in, because Awake already reads some of
        // them.
        go->SetActive(false);
        auto* logo = go->AddComponent<Logo>();
        logo->m_image = go->AddComponent<Engine::UI::Image>();
        if (withGlow) {
            Engine::GameObject* glow = Engine::GameObject::CreateWith<Engine::RectTransform>("Glow", go->transform());
            logo->m_glow = glow->AddComponent<Engine::UI::Image>();
            logo->m_glow->SetSprite(SpriteOf(64, 32));
        }
        logo->m_defaultResourcePath = "LogoEnglish";
        // Only Arabic has an entry of its own, so English falls back to the default path above.
        logo->m_localisedImagesLumora = {{"arabic", "LogoArabic"}};
        go->SetActive(true);  // Awake chooses the Lumora list and hides the logo
        return logo;
    }
    static std::string SpriteName(const Logo* logo) {
        // An empty name means that the image has no sprite to show yet.
        const auto& sprite = logo->m_image->overrideSprite();
        return sprite ? sprite->name() : "";
    }

    bool m_bundleAskedFor = false;
    std::filesystem::path m_folder;
};

TEST_F(LocalisedImages, AnImageTakesTheResourceOfItsLanguage) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Flag", canvas->transform());
    auto* binding = go->AddComponent<VitrelLocaliseImage>();
    binding->m_image = go->AddComponent<Engine::UI::Image>();
    binding->m_defaultResourcePath = "UI/Buttons/ButtonFillSprite";
    // English is not listed and takes the default. The Arabic entry names a resource that does not
    // exist, to exercise the fallback.
    binding->m_localisedImages = {{"german", "UI/Buttons/ButtonFrameSprite"}, {"arabic", "UI/NoSuchSprite"}};
    Frames();
    const auto fill = Engine::Resources::Load<Engine::Sprite>("UI/Buttons/ButtonFillSprite");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(binding->m_image->overrideSprite(), fill);
    ChangeLanguage("german");
    EXPECT_EQ(binding->m_image->overrideSprite(), Engine::Resources::Load<Engine::Sprite>("UI/Buttons/ButtonFrameSprite"));
    const auto own = SpriteOf(2, 2);
    // With the image's own sprite set, the last check also shows that the German override was
    // cleared: overrideSprite then gives back the plain sprite.
    binding->m_image->SetSprite(own);
    ChangeLanguage("arabic");
    EXPECT_EQ(binding->m_image->overrideSprite(), own) << "a missing resource leaves the image's own sprite";
}

TEST_F(LocalisedImages, TheLogoShowsOnceItsSpriteHasLoadedAndTheLastLoadToEndWins) {
    PackLogos();
    OpenBundles();
    Logo* logo = MakeLogo(true);
    EXPECT_FALSE(logo->m_image->enabled()) << "hidden until a sprite is in";
    Frames();  // Start: the English load begins
    ASSERT_FALSE(logo->IsLoaded()) << "still running";
    // The language turns to Arabic while it runs, and the binding localises
    // again as the language event has it do.
    manager->SetCurrentLanguage("arabic");
    logo->Localise();
    ASSERT_TRUE(RunUntil([&] { return logo->IsLoaded(); })) << "true when the first load ends";
    // IsLoaded alone does not show that the Arabic logo is in, since it turns true when the first
    // of the two loads ends. The sprite's name has to be waited for as well.
    ASSERT_TRUE(RunUntil([&] { return SpriteName(logo) == "LogoArabic"; }));
    EXPECT_TRUE(logo->m_image->enabled());
    // The extra frames give a late English load the chance to replace the Arabic logo, which it
    // must not do.
    Frames(10);
    EXPECT_EQ(SpriteName(logo), "LogoArabic") << "the English load ended first and was replaced";
    EXPECT_EQ(CountLines("stays hidden"), 0);
    // MakeLogo sizes neither rect, so a glow wider than the logo comes from the binding fitting it
    // once the sprite was in.
    EXPECT_GT(logo->m_glow->rectTransform()->rect().width, logo->m_image->rectTransform()->rect().width);

    ChangeLanguage("english");
    EXPECT_FALSE(logo->IsLoaded()) << "false while a load runs";
    ASSERT_TRUE(RunUntil([&] { return logo->IsLoaded(); }));
    EXPECT_EQ(SpriteName(logo), "LogoEnglish");
}

// A missing or broken logo bundle must not hold the title screen, which
// waits for IsLoaded.
class LogoFailures : public LocalisedImages, public ::testing::WithParamInterface<int> {};

TEST_P(LogoFailures, ALogoThatCannotLoadIsLoggedStaysHiddenAndCountsAsLoaded) {
    struct Case {
        const char* what;
        // The helpers are called through a reference, which works because the fixture declares
        // them public; protected members could not be reached this way from the test's own class.
        std::function<void(LogoFailures&)> prepare;
        const char* path;
    };
    // The bundle cases use StartBundles and not OpenBundles, since a missing or broken bundle
    // never opens and the wait for it would fail.
    const Case cases[] = {
        {"no bundle manager", [](LogoFailures&) {}, "LogoEnglish"},
        {"no such sprite", [](LogoFailures& t) { t.PackLogos(); t.StartBundles(); }, "NoSuchLogo"},
        {"missing bundle file",
         [](LogoFailures& t) {
             t.PackLogos([](const std::filesystem::path& file) { std::filesystem::remove(file); });
             t.StartBundles();
         },
         "LogoEnglish"},
        {"broken bundle file",
         [](LogoFailures& t) {
             t.PackLogos([](const std::filesystem::path& file) {
                 // Cutting the file in half leaves one that is found but cannot be read to its
                 // end, unlike the missing file of the case before.
                 std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
             });
             t.StartBundles();
         },
         "LogoEnglish"},
    };
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.what);
    // The bundles must be in their final state before the logo exists, because its load begins in
    // the first frames.
    c.prepare(*this);
    Logo* logo = MakeLogo(true);
    // Awake has already run by now, so the default path has to be read later, when the load
    // begins.
    logo->m_defaultResourcePath = c.path;
    Frames();
    ASSERT_TRUE(RunUntil([&] { return logo->IsLoaded(); }));
    EXPECT_FALSE(logo->m_image->enabled());
    // Exactly one line is expected, so a failure must neither pass in silence nor be logged again
    // in later frames.
    EXPECT_EQ(CountLines("The logo '" + std::string(c.path) + "' of bundle 'logos.lumora' stays hidden"), 1);
}

// The end of the range is left out, so the indices are 0 to 3, one for each row of cases. A new
// row is run only if this end is raised with it.
INSTANTIATE_TEST_SUITE_P(EachFailure, LogoFailures, ::testing::Range(0, 4));

TEST(LogoGlow, TheGlowGrowsByItsOwnPixelsAndTheDarkLogosIsNarrower) {
    Engine::Application app;
    Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    auto image = [&](const char* name, std::shared_ptr<Engine::Sprite> sprite, bool asOverride) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
        auto* img = go->AddComponent<Engine::UI::Image>();
        // The logo's sprite goes in as an override, the way the binding sets it, and the glow's as
        // a plain sprite.
        asOverride ? img->SetOverrideSprite(std::move(sprite)) : img->SetSprite(std::move(sprite));
        static_cast<Engine::RectTransform*>(go->transform())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 300);
        static_cast<Engine::RectTransform*>(go->transform())->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 150);
        return img;
    };
    Engine::UI::Image* logo = image("Logo", SpriteOf(200, 100), true);
    Engine::UI::Image* glow = image("Glow", SpriteOf(40, 30), false);
    struct Case {
        const char* path;
        float width;
        float height;
    } cases[] = {{"logo_light_hi", 360.0f, 195.0f}, {"logo_dark_hi", 288.0f, 195.0f}};
    for (const Case& c : cases) {
        // Both cases fit the same glow, so the result must come from the logo's size and not build
        // on the glow's previous one.
        Logo::FitGlowToImage(*glow, *logo, c.path);
        EXPECT_FLOAT_EQ(glow->rectTransform()->rect().width, c.width) << c.path;
        EXPECT_FLOAT_EQ(glow->rectTransform()->rect().height, c.height) << c.path;
    }
}

}  // namespace
}  // namespace Vitrel::UI::Testing
