// The screenshot helper every picture test uses: what it saves is the frame
// as drawn, the right way up and of the screen's size.
#include "support/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"

namespace Engine::Test {
namespace {

using Vitrel::Tests::ScreenCapture;

TEST(ScreenCapture, SavesTheDrawnFrameTopRowFirstInTheBuildFolder) {
    constexpr int kWidth = 80, kHeight = 40;
    ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kHeight / 2.0f);  // one unit per pixel
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    // A red square in the upper left quarter.
    GameObject* square = GameObject::Create("Square");
    square->transform()->SetPosition({-20, 10, 0});
    auto* sprite = square->AddComponent<SpriteRenderer>();
    auto texture = PlaceholderArt::Solid();
    sprite->SetSprite(Sprite::Create(texture, static_cast<float>(texture->width()) / 10.0f));
    sprite->SetColor(Color::red());

    const Image shot = screen.Frame();
    const std::string path = ScreenCapture::Save(shot, "screen_capture_check.png");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), ScreenCapture::OutputFolder());

    std::string error;
    const Image saved = Image::LoadPNG(path, &error);
    ASSERT_EQ(saved.width(), kWidth) << error;
    ASSERT_EQ(saved.height(), kHeight);
    EXPECT_EQ(saved.GetPixel(20, 10), (Rgba8{255, 0, 0, 255}));  // upper left
    EXPECT_EQ(saved.GetPixel(20, 30), (Rgba8{0, 0, 0, 255}));    // lower left
    EXPECT_EQ(saved.GetPixel(60, 10), (Rgba8{0, 0, 0, 255}));    // upper right
}

}  // namespace
}  // namespace Engine::Test
