// The async sprite image over the game's shipped logo bundle: sprites
// loaded, overtaken and released through their fields, sprites at hand
// swapped with a fade, and a picture of it beside the on-screen console.
#include "ui/framework/widgets/SpriteAsyncImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/GameContent.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/AssetBundlePreloadScope.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleRequest.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenCapture.h"
#include "ui/framework/widgets/ConsoleViewer.h"

namespace {

using Corvane::AssetBundleManager::AssetBundleManager;
using Corvane::AssetBundleManager::AssetBundlePreloadScope;
using Corvane::AssetBundleManager::SpriteResourceField;
using Corvane::UI::SpriteAsyncImage;
using Engine::GameObject;
using Engine::RectTransform;

RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Each call makes a separate field, so two fields that name the same asset can be loaded, compared
// and released independently of each other.
std::shared_ptr<SpriteResourceField> Field(const char* asset, const char* subAsset = "") {
    auto field = std::make_shared<SpriteResourceField>();
    field->m_assetBundle = "logos.lumora";
    field->m_assetName = asset;
    field->m_subAssetName = subAsset;
    return field;
}

// The logo bundle loaded under an application, on `app` when given.
class LogoBundle {
public:
    // The steps build on one another: content is registered and the shared references emptied, the
    // application is attached, the manager is initialised, and then the bundle is preloaded.
    // RunUntil already works here because m_app is set before the body runs. A step that times out
    // is reported by EXPECT_TRUE, but construction goes on.
    explicit LogoBundle(Engine::Application& app) : m_app(app) {
        RegisterGameContent();
        SpriteResourceField::SharedReferences().clear();
        Engine::ContentScenes::Attach(app);
        auto initialised = AssetBundleManager::Initialise(nullptr, "");
        EXPECT_TRUE(RunUntil([&] { return initialised.IsCompleted(); }));
        m_scope.AddAssetBundle("logos.lumora");
        auto preload = m_scope.LoadAssetBundles();
        EXPECT_TRUE(RunUntil([&] { return preload.IsCompleted(); }));
    }
    // Teardown runs from the inside out: the scope gives up its bundle, then the manager instance
    // is reset. WaitForAll stands before the unload calls so that no request is still running when
    // the bundles and resources go.
    ~LogoBundle() {
        m_scope.UnloadAssetBundles();
        AssetBundleManager::ResetInstance();
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        Engine::Resources::UnloadAll();
    }

    // Frames of 10 ms until `done`; bundles are read off the main thread,
    // so the limit is real time.
    template <typename Predicate>
    bool RunUntil(Predicate done) {
        // The steady clock never jumps when the system time is changed, so the 20 second limit
        // holds whatever the machine does to its wall clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The predicate is asked before the first frame, so a condition that already holds costs
        // no frame and leaves the scene untouched.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_app.RunFrames(1, 0.01);
            std::this_thread::yield();
        }
        // Asking once more lets a predicate that came true in the very last frame count as success
        // even though the deadline has passed. The predicate therefore runs at least twice and
        // should have no side effects.
        return done();
    }

private:
    // Only a reference is held, so the application must outlive this object. Both users declare
    // the application, or the screen that provides it, first.
    Engine::Application& m_app;
    AssetBundlePreloadScope m_scope{"Logos"};
};

// An image with its canvas group under a canvas.
SpriteAsyncImage* MakeImage(Engine::Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Logo", parent);
    // Starting at alpha 0 makes a later alpha of 1 proof that the widget changed it, and not just
    // the group's initial value.
    go->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    go->AddComponent<Engine::UI::Image>();
    return go->AddComponent<SpriteAsyncImage>();
}

// The order of the members matters. They are built from top to bottom, so the application exists
// before the bundle that runs its frames, and the image is made after the canvas it hangs under.
// Destruction goes the other way, so the bundle is released while the application is still alive.
class SpriteAsyncImageTest : public ::testing::Test {
protected:
    Engine::ScopedLogCapture quiet;
    Engine::Application app;
    LogoBundle bundle{app};
    Engine::Canvas* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    SpriteAsyncImage* image = MakeImage(canvas->transform());
};

TEST_F(SpriteAsyncImageTest, ALoadedSpriteIsShownAndAnOvertakenOneReleased) {
    auto logo = Field("LumoraLogo");
    auto mark = Field("LumoraLogo", "LumoraMark");
    image->LoadSprite(logo, false);
    // A non-null sprite is enough to wait for, because the image starts without one. The next
    // check then ties it to the field's own resource.
    ASSERT_TRUE(bundle.RunUntil([&] { return image->Image()->sprite() != nullptr; }));
    EXPECT_EQ(image->Image()->sprite(), logo->Resource());
    ASSERT_TRUE(bundle.RunUntil([&] { return image->CanvasGroup()->alpha() == 1.0f; }));

    // The mark overtakes a reload of the logo before either is done.
    image->LoadSprite(logo, true);
    image->LoadSprite(mark, false);
    // No frame has run since the two LoadSprite calls, so the logo's reference has to go inside
    // the second call and not in some later update.
    EXPECT_EQ(logo->Resource(), nullptr) << "the logo's reference was dropped mid-load";
    // The second half of the condition rules out a false match: while the mark is still loading
    // its resource is null, and an image without a sprite would compare equal to it.
    ASSERT_TRUE(bundle.RunUntil([&] { return image->Image()->sprite() == mark->Resource() && mark->Resource(); }));
    EXPECT_EQ(mark->Resource()->rect(), Engine::Rect(8, 8, 112, 112));
    // Nothing can be waited for when the right result is that nothing happens, so a fixed 30
    // frames (0.3 s) give the overtaken load time to show up late.
    app.RunFrames(30, 0.01);
    EXPECT_EQ(logo->Resource(), nullptr) << "the overtaken load kept nothing";

    image->UnloadSprite(false);
    // The field is released within the call, before any frame runs. The alpha needs frames to get
    // to 0, hence the wait below.
    EXPECT_EQ(mark->Resource(), nullptr);
    ASSERT_TRUE(bundle.RunUntil([&] { return image->CanvasGroup()->alpha() == 0.0f; }));
}

// Here the test loads the field itself and hands the widget a finished sprite, so the widget has
// no load to wait for.
TEST_F(SpriteAsyncImageTest, ASpriteAtHandSwapsWithOrWithoutAFade) {
    auto logo = Field("LumoraLogo");
    auto loads = logo->Load();
    ASSERT_TRUE(bundle.RunUntil([&] { return loads.IsCompleted(); }));
    std::shared_ptr<Engine::Sprite> sprite = logo->Resource();
    ASSERT_NE(sprite, nullptr);

    // With false as the second argument, both the sprite and the full alpha are in place when the
    // call returns, without a frame in between.
    image->SetSprite(sprite, false);
    EXPECT_EQ(image->Image()->sprite(), sprite);
    EXPECT_EQ(image->CanvasGroup()->alpha(), 1.0f);

    image->SetSprite(nullptr, true);
    // The frame counts bracket the swap. After 5 frames (0.05 s) the old sprite is still there but
    // dimmed; after 12 (0.12 s) it has been replaced; after 24 (0.24 s) the group is opaque again,
    // even though the new sprite is null.
    app.RunFrames(5, 0.01);
    EXPECT_EQ(image->Image()->sprite(), sprite) << "swapped only once faded out";
    EXPECT_LT(image->CanvasGroup()->alpha(), 0.7f);
    app.RunFrames(7, 0.01);
    EXPECT_EQ(image->Image()->sprite(), nullptr);
    app.RunFrames(12, 0.01);
    EXPECT_EQ(image->CanvasGroup()->alpha(), 1.0f);
    // This pairs with the Load made by the test above, since SetSprite was given the sprite and
    // not the field.
    logo->Unload();
}

// The console with a warning and an error on the left, the logo loaded
// into a sprite image on the right.
TEST(SpriteAsyncImagePicture, TheConsoleBesideALoadedLogo) {
    constexpr int kWidth = 640, kHeight = 360;
    // The screen brings its own application, which is why this test does without the fixture. It
    // is declared before the bundle so that it is destroyed after it.
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Engine::ScopedLogCapture quiet;
    LogoBundle bundle(screen.app());
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    GameObject* background = GameObject::CreateWith<RectTransform>("Background", canvas->transform());
    Rt(background)->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    // As 8-bit channels this colour is 46, 51, 61 (0.18 x 255 = 45.9, 0.2 x 255 = 51, 0.24 x 255 =
    // 61.2). The pixel count at the end measures against these numbers, so the two must change
    // together.
    background->AddComponent<Engine::UI::Image>()->SetColor({0.18f, 0.2f, 0.24f, 1.0f});

    auto consoleTemplate = Engine::Resources::Load<Engine::Template>("UI/ConsoleViewer");
    ASSERT_NE(consoleTemplate, nullptr);
    GameObject* consoleObject = consoleTemplate->Instantiate(canvas->transform());
    // The left 60% of the screen.
    Rt(consoleObject)->SetAnchorsAndOffsets({0, 0}, {0.6f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    auto* console = consoleObject->GetComponent<Corvane::UI::ConsoleViewer>();
    ASSERT_NE(console, nullptr);

    SpriteAsyncImage* logo = MakeImage(canvas->transform());
    // Both anchors sit at 80% across and 50% up, which is pixel 512, 180 on a 640 x 360 screen. A
    // centred 200 x 100 rect then covers x from 412 to 612 and y from 130 to 230.
    Rt(logo->gameObject())->SetAnchorsAndOffsets({0.8f, 0.5f}, {0.8f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f});
    logo->LoadSprite(Field("LumoraLogo"), false);
    Engine::Debug::LogWarning("Bundle 'logos.lumora' took longer than a frame");
    Engine::Debug::RaiseLogMessage(Engine::LogType::Error, "Score upload refused: 403",
                                   "at LeaderboardUploader.Send()");
    // The picture is taken only after the logo has become fully opaque, so the pixel counts below
    // do not depend on how far a fade has got.
    ASSERT_TRUE(bundle.RunUntil([&] { return logo->CanvasGroup()->alpha() == 1.0f; }));
    const Engine::Image shot = screen.Frame(2, 0.01);
    screen.Save(shot, "console_beside_async_image.png");

    const std::string& text = console->m_text->text();
    EXPECT_NE(text.find("<color=#05F>[Warning]</color> Bundle 'logos.lumora' took longer than a frame\n"),
              std::string::npos);
    // The second argument of RaiseLogMessage is expected on a line of its own, directly below the
    // message.
    EXPECT_NE(text.find("<color=#05F>[Error]</color> Score upload refused: 403\nat LeaderboardUploader.Send()\n"),
              std::string::npos);
    // The prefixes are drawn in their colour: blue text in the console's half.
    int blue = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 6 / 10; ++x) {
            const Engine::Rgba8 p = shot.GetPixel(x, y);
            // The tag #05F is red 0, green 85, blue 255. The limits leave room for glyph edges
            // blended with what lies behind, while the background fails on blue alone (61 is not
            // above 180).
            blue += p.b > 180 && p.r < 60 && p.g < 130 ? 1 : 0;
        }
    EXPECT_GT(blue, 40);
    // The logo is drawn in its 200 x 100 rect on the right, and nothing beside it.
    auto drawn = [&](int left, int right) {
        int count = 0;
        for (int y = kHeight / 2 - 50; y < kHeight / 2 + 50; ++y)
            for (int x = left; x < right; ++x) {
                const Engine::Rgba8 p = shot.GetPixel(x, y);
                // The three channel differences are added up before the comparison. A pure
                // background pixel gives 0, and one that is 10 off in each channel gives 30 and
                // counts as drawn; up to 24 is tolerated.
                count += std::abs(p.r - 46) + std::abs(p.g - 51) + std::abs(p.b - 61) > 24 ? 1 : 0;
            }
        return count;
    };
    // The range is x from 412 to 612, so 100 rows hold 20000 pixels and a tenth of them must
    // differ from the background.
    EXPECT_GT(drawn(kWidth * 8 / 10 - 100, kWidth * 8 / 10 + 100), 2000);
    // This is the gap from x 388 to 408. It keeps 4 pixels clear of the console's edge at 384 and
    // of the logo's at 412, so neither edge can spill into the count.
    EXPECT_EQ(drawn(kWidth * 6 / 10 + 4, kWidth * 8 / 10 - 104), 0);
}

}  // namespace
