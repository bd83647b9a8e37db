// A particle system inside a screen-space canvas is drawn by the canvas, in
// its place among the canvas's graphics and at the canvas's scale, and not
// by the cameras.
#include <gtest/gtest.h>

#include "CanvasGLFixture.h"
#include "UITestScene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace UITest;
using Engine::Color;
using Engine::GameObject;
using Engine::Rgba8;

namespace {
constexpr int kSize = 100;

class CanvasParticles : public CanvasGLFixture<kSize> {
protected:
    void SetUp() override {
        CanvasGLFixture<kSize>::SetUp();
        // A camera that would see the particles' positions if it drew them.
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({50, 50, -10});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(200);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::black());
        canvas->SetScaleFactor(2);  // the canvas is 50 x 50 units
        Image("Red", {0, 0, 25, 50}, Color::red());
        GameObject* go = MakeRect("Sparks", root(), {0, 0, 0, 0});
        system = go->AddComponent<Engine::ParticleSystem>();
        system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->main().startLifetime = 0;  // until cleared
        system->main().SetStartSpeed(0);
        system->main().SetStartSize(16);
        system->shape().enabled = false;
        renderer = go->AddComponent<Engine::ParticleSystemRenderer>();
        for (Engine::Vector3 at : {Engine::Vector3(10, 25, 0), Engine::Vector3(40, 25, 0)}) {
            Engine::ParticleEmitParams params;
            params.position = at;
            system->Emit(params, 1);
        }
        Image("Green", {30, 0, 20, 50}, Color::green());
    }
    void Image(const char* name, Engine::Rect r, Color c) {
        MakeRect(name, root(), r)->AddComponent<Engine::UI::Image>()->SetColor(c);
    }
    static Rgba8 At(const Engine::Image& img, int x, int y) { return img.GetPixel(x, kSize - 1 - y); }

    Engine::Camera* camera = nullptr;
    Engine::ParticleSystem* system = nullptr;
    Engine::ParticleSystemRenderer* renderer = nullptr;
};

TEST_F(CanvasParticles, DrawnInHierarchyOrderAtTheCanvassScale) {
    EXPECT_TRUE(renderer->drawnByCanvas());
    Engine::Image img = Frame();
    // Local (10, 25) at scale 2: pixel (20, 50), over the earlier red image.
    const Rgba8 glow = At(img, 20, 50);
    EXPECT_EQ(glow.r, 255);
    EXPECT_GT(glow.g, 100) << "the additive glow over the red image";
    EXPECT_LT(At(img, 10, 50).g, glow.g) << "fading off its centre";
    // Local (40, 25): pixel (80, 50), under the later green image.
    const Rgba8 covered = At(img, 80, 50);
    EXPECT_EQ(covered.r, 0);
    EXPECT_EQ(covered.g, 255);
    EXPECT_FALSE(renderer->isVisible()) << "the camera left it to the canvas";

    // A frame with nothing changed replays the recorded draws: the particles
    // still show, where they are now.
    system->Clear();
    Engine::ParticleEmitParams params;
    params.position = Engine::Vector3(10, 10, 0);
    system->Emit(params, 1);
    img = Frame();
    EXPECT_LT(At(img, 20, 50).g, 30) << "the old particle is gone";
    EXPECT_GT(At(img, 20, 20).g, 100) << "the new one shows";
}

TEST_F(CanvasParticles, AHiddenGroupHidesThemAndOutsideACanvasTheCameraDrawsThem) {
    renderer->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
    Engine::Image img = Frame();
    EXPECT_LT(At(img, 20, 50).g, 30);
    renderer->gameObject()->transform()->SetParent(nullptr);
    EXPECT_FALSE(renderer->drawnByCanvas());
    Frame();
    EXPECT_TRUE(renderer->isVisible());
}

}  // namespace
