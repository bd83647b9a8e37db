// Frame time of the render system on Mesa's software GL (offscreen): 2,000
// sprites and a 5,000-particle system, simulated and drawn each frame; and
// 1,000 / 4,000 sprites of one material and texture, joined into one draw
// or each drawn alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/support/OffscreenGL.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace {

using namespace Engine;

constexpr int kWidth = 480;
constexpr int kHeight = 270;

// Build must succeed before the inherited app, device and system are used; when Open fails it
// returns before creating any object.
struct Scene : Vitrel::Bench::OffscreenGL {
    bool Build(int sprites, int particles, bool batching = true) {
        if (!Open(kWidth, kHeight)) return false;
        system->SetSpriteBatching(batching);

        GameObject* camObject = GameObject::Create("Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        Camera* cam = camObject->AddComponent<Camera>();
        cam->SetOrthographic(true);
        // Half the height in pixels makes one world unit one pixel: 270 / 2 = 135, so the view
        // spans y from -135 to 135 and x from -240 to 240, the same ranges the sprites are
        // scattered over.
        cam->SetOrthographicSize(kHeight / 2.0f);
        cam->SetClearFlags(CameraClearFlags::SolidColor);

        // A fixed seed repeats the same layout in every run. The draws sit in braced lists, which
        // C++ evaluates left to right, so x is always drawn before y.
        ParticleRandom random(5);
        auto sprite = Sprite::Create(PlaceholderArt::Circle(), 64.0f / 12.0f);
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({random.Range(-kWidth / 2.0f, kWidth / 2.0f), random.Range(-kHeight / 2.0f, kHeight / 2.0f), 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            // All the renderers share one sprite, and so one texture, which is what lets them be
            // joined; only position and colour differ.
            sr->SetSprite(sprite);
            sr->SetColor({random.Value(), random.Value(), random.Value(), 1});
        }
        if (particles > 0) {
            GameObject* fx = GameObject::Create("Particles");
            auto* ps = fx->AddComponent<ParticleSystem>();
            // Stopped and emptied first, so no particle is born under the default settings while
            // the seed and modules are being changed.
            ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
            ps->SetUseAutoRandomSeed(false);
            // Raised before Emit below, so that the whole burst fits under the cap.
            ps->main().maxParticles = particles;
            // At 1/60 s a frame no particle reaches this age during a run, and with emission off
            // none are added, so the count stays at the one burst.
            ps->main().startLifetime = 1e9f;
            ps->main().SetStartSpeed(20);
            ps->main().SetStartSize(4);
            ps->shape().shapeType = ParticleSystemShapeType::Sphere;
            ps->shape().radius = 100;
            ps->emission().enabled = false;
            fx->AddComponent<ParticleSystemRenderer>();
            ps->Play();
            ps->Emit(particles);
        }
        app->RunFrames(2, 1.0 / 60.0);  // compile programs, upload textures
        return true;
    }
};

// Each call builds its own scene outside the timed loop, so set-up and the warm-up frames are not
// counted.
void Frame(benchmark::State& state, int sprites, int particles, bool batching = true) {
    Scene scene;
    if (!scene.Build(sprites, particles, batching)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        scene.app->RunFrames(1, 1.0 / 60.0);
        // Wait for the software rasteriser to finish the frame.
        Image one;
        // One pixel is enough, since the read cannot return before the drawing it depends on is
        // done, and it keeps the copy itself small.
        scene.device->ReadPixels(0, 0, 1, 1, one);
    }
    // Both counters describe the last frame only, not an average.
    state.counters["draws"] = scene.system->lastFrameStats().drawCalls;
    state.counters["renderers"] = scene.system->lastFrameRendererCount();
}

void BM_Frame_2000Sprites_5000Particles(benchmark::State& s) { Frame(s, 2000, 5000); }
void BM_Frame_2000Sprites(benchmark::State& s) { Frame(s, 2000, 0); }
void BM_Frame_5000Particles(benchmark::State& s) { Frame(s, 0, 5000); }

// Sprites of one material and texture: joined (arg 1) or each alone (arg 0).
void BM_Frame_Sprites(benchmark::State& s) { Frame(s, static_cast<int>(s.range(0)), 0, s.range(1) != 0); }

// The product gives four runs: 1000/0, 1000/1, 4000/0 and 4000/1. Compare the pair with the same
// sprite count to see what joining saves.
BENCHMARK(BM_Frame_Sprites)
    ->ArgNames({"sprites", "joined"})
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_2000Sprites_5000Particles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_2000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_5000Particles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
