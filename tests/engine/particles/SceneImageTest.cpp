// Draws a small scene (tinted placeholder sprites, a vertex-coloured mesh
// and a particle burst) headless, checks a few pixels and keeps the image as
// render_scene.png in the test's working folder (the build tree).
#include <gtest/gtest.h>


#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "support/ScreenCapture.h"

namespace Engine::Test {
namespace {

constexpr int kSize = 128;

SpriteRenderer* AddSprite(const std::shared_ptr<Texture2D>& tex, Vector3 pos, float size, Color color, int order = 0) {
    GameObject* go = GameObject::Create(tex->name());
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create(tex, static_cast<float>(tex->width()) / size));
    sr->SetColor(color);
    sr->SetSortingOrder(order);
    return sr;
}

TEST(SceneImage, DrawsSpritesMeshAndParticlesIntoAPng) {
    std::string error;
    auto context = GLContext::CreateOffscreen(kSize, kSize, &error);
    ASSERT_TRUE(context) << error;
    GLRenderDevice device(*context);
    Screen::Reset();
    Screen::SetNativeFacts(kSize, kSize, 160, {});
    Image img;
    {
        Application app;
        RenderSystem system(device);
        system.Attach(app);

        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 0, -10});
        Camera* cam = camObject->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(kSize / 2.0f);  // one unit per pixel
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({0.05f, 0.05f, 0.12f, 1});
        ASSERT_EQ(Camera::main(), cam);

        AddSprite(PlaceholderArt::Circle(), {-36, 32, 0}, 36, {1, 0.3f, 0.2f, 1});
        AddSprite(PlaceholderArt::RoundedRect(), {0, 32, 0}, 30, {0.2f, 0.8f, 0.3f, 1});
        AddSprite(PlaceholderArt::Ring(), {36, 32, 0}, 36, {0.3f, 0.5f, 1, 1});
        AddSprite(PlaceholderArt::Solid(), {-36, -30, 0}, 24, {1, 0.85f, 0.1f, 1});

        // A triangle with red, green and blue corners.
        GameObject* meshObject = GameObject::Create("Triangle");
        meshObject->transform()->SetPosition({16, -30, 0});
        auto mesh = Mesh::Create();
        const Vector3 v[] = {{-20, -20, 0}, {20, -20, 0}, {0, 20, 0}};
        const Color c[] = {Color::red(), Color::green(), Color::blue()};
        const int tri[] = {0, 1, 2};
        mesh->SetVertices(v);
        mesh->SetColors(c);
        ASSERT_TRUE(mesh->SetTriangles(tri, 0));
        meshObject->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        meshObject->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(BuiltinShaders::kUnlitTransparent));

        // A burst of glowing particles around the lower right.
        GameObject* fx = GameObject::Create("Burst");
        fx->transform()->SetPosition({44, -40, 0});
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(3);
        ps->main().startLifetime = 10;
        ps->main().SetStartSpeed(12);
        ps->main().SetStartSize(6);
        ps->main().startColor = {1, 0.6f, 0.2f, 1};
        ps->shape().shapeType = ParticleSystemShapeType::Circle;
        ps->shape().radius = 2;
        ps->emission().enabled = false;
        fx->AddComponent<ParticleSystemRenderer>();
        ps->Play();
        ps->Emit(60);

        app.RunFrames(30, 1.0 / 60.0);  // half a second: the burst spreads
        img = system.ReadScreen();
        EXPECT_EQ(system.lastFrameRendererCount(), 6);
    }
    ASSERT_EQ(img.width(), kSize);
    auto at = [&](int x, int y) { return img.GetPixel(kSize / 2 + x, kSize / 2 - 1 - y); };
    EXPECT_GT(at(-36, 32).r, 200);  // circle centre
    EXPECT_LT(at(-36 + 17, 32 + 17).r, 60);  // outside the circle, inside its square
    EXPECT_GT(at(0, 32).g, 150);
    EXPECT_LT(at(36, 32).b, 60);  // the ring's hole
    EXPECT_GT(at(36 + 16, 32).b, 150);  // the ring itself
    EXPECT_GT(at(0, -48).r, 150);  // near the red corner of the triangle
    EXPECT_GT(at(32, -48).g, 150);  // near the green one
    ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(img, "render_scene.png").empty());
    Screen::Reset();
}

}  // namespace
}  // namespace Engine::Test
