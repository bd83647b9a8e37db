// Draws the fixture menu screen from content over a world, then a popup
// pushed over it with the dimmer shown, side by side in one picture kept as
// screen_stack_popup.png in the test program's build folder.
#include <gtest/gtest.h>

#include "ScreenStackFixture.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIContent.h"
#include "support/ScreenCapture.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/MainUICanvas.h"

namespace Vitrel::UI::Test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

bool Near(Engine::Rgba8 p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class ScreenStackPicture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterRenderContent();
        Engine::UI::RegisterUIContent();
        RegisterFixtureTypes();
        Engine::ContentPaths::SetRootOverride(std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "tests" / "fixtures" /
                                              "screens");
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
    }

    // The world behind the canvas: a dark field with a row of bright bricks.
    void MakeWorld() {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.05f, 0.25f, 0.20f, 1});
        auto texture = Engine::PlaceholderArt::Solid();
        for (int i = 0; i < 6; ++i) {
            Engine::GameObject* brick = Engine::GameObject::Create("Brick");
            brick->transform()->SetPosition({-100.0f + 40.0f * static_cast<float>(i), 60, 0});
            brick->transform()->SetLocalScale({3, 1, 1});
            auto* sprite = brick->AddComponent<Engine::SpriteRenderer>();
            sprite->SetSprite(Engine::Sprite::Create(texture, static_cast<float>(texture->width()) / 10.0f));
            sprite->SetColor({1.0f, 0.55f, 0.10f, 1});
        }
    }
};

TEST_F(ScreenStackPicture, APopupOverTheMenuWithTheDimmerBehindIt) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    MakeWorld();
    // The main UI canvas as the first scene places it: its first child is
    // the dimmer, so every screen made under the canvas draws over it.
    auto canvasTemplate = Engine::Resources::Load<Engine::Template>("UI/MainCanvas");
    ASSERT_NE(canvasTemplate, nullptr);
    canvasTemplate->Instantiate();
    ASSERT_TRUE(MainUICanvas::Exists() && GlobalDarkenator::Exists());
    Engine::Canvas* canvas = MainUICanvas::Instance()->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(GlobalDarkenator::Instance()->gameObject()->activeSelf());  // hidden until asked

    auto data = Engine::Resources::Load<Data::UIData>("UI/Data/UIData");
    auto menu = Engine::Resources::Load<Data::UIViewData>("Views/FixtureMenu");
    auto popup = Engine::Resources::Load<Data::UIViewData>("Views/FixturePopup");
    ASSERT_TRUE(data && menu && popup);
    DummyUIManager manager(nullptr, nullptr, nullptr, nullptr);
    manager.Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());

    manager.Push(Id(VitrelUIId::MainMenu), menu);
    const Engine::Image menuShot = screen.Frame();
    GlobalDarkenator::Instance()->Show(true);
    manager.Push(Id(VitrelUIId::Popup), popup);
    const Engine::Image popupShot = screen.Frame();

    Engine::Image picture(kWidth * 2, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            picture.SetPixel(x, y, menuShot.GetPixel(x, y));
            picture.SetPixel(kWidth + x, y, popupShot.GetPixel(x, y));
        }
    ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "screen_stack_popup.png").empty());

    // Menu alone: title bar across the top, the first entry white on the
    // entry column, the world's bricks showing under the title.
    EXPECT_TRUE(Near(menuShot.GetPixel(kWidth / 2, 8), 51, 115, 217)) << "title";
    EXPECT_TRUE(Near(menuShot.GetPixel(70, 52), 242, 242, 242)) << "first entry";
    EXPECT_TRUE(Near(menuShot.GetPixel(260, 30), 255, 140, 26)) << "a brick";
    // Under the popup: the menu is hidden, the world shows darkened, the
    // popup's window sits in the middle with its button at its foot.
    EXPECT_TRUE(Near(popupShot.GetPixel(kWidth / 2, 8), 5, 26, 20)) << "dimmed world where the title was";
    EXPECT_TRUE(Near(popupShot.GetPixel(260, 30), 102, 56, 10)) << "a dimmed brick";
    EXPECT_TRUE(Near(popupShot.GetPixel(kWidth / 2 - 60, kHeight / 2), 242, 204, 64)) << "window";
    EXPECT_TRUE(Near(popupShot.GetPixel(kWidth / 2, kHeight / 2 + 26), 38, 153, 64)) << "button";
}

}  // namespace
}  // namespace Vitrel::UI::Test
