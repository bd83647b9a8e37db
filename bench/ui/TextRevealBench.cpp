// 200 rich texts of 40 characters being revealed: every frame each text's
// fade offset moves on (only the shader's range changes, the meshes stay),
// next to the same texts without effects and nothing dirty, and with every
// text's vertices rebuilt through the effect. Frames run without a GL
// device, so they time the canvas rebuild, not the drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/SmartTextFadeFX.h"
#include "ui/framework/text/SmartTextFadeShaders.h"

namespace {

using namespace Engine;

struct Scene {
    std::unique_ptr<Application> app;
    std::vector<Corvane::UI::SmartText*> texts;
    std::vector<Corvane::UI::SmartTextFadeFX*> effects;
    std::shared_ptr<Font> font;

    // The flag decides only whether each text gets a fade effect; layout, font and string are the
    // same either way, so a difference in time comes from the effects. Without them the effects
    // list stays empty.
    explicit Scene(bool withEffects) {
        Screen::SetNativeFacts(960, 540, 160.0f, {0, 0, 960, 540});
        app = std::make_unique<Application>();
        font = DefaultFonts::Create(16);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* gridObject = GameObject::CreateWith<RectTransform>("Grid", canvas->transform());
        static_cast<RectTransform*>(gridObject->transform())
            ->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
        auto* layout = gridObject->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({300, 24});
        layout->SetSpacing({2, 2});
        for (int i = 0; i < 200; ++i) {
            GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", gridObject->transform());
            auto* t = cell->AddComponent<Corvane::UI::SmartText>();
            t->SetFont(font);
            t->SetFontSize(16);
            // Every cell holds the same 40 characters, spaces included, so a full rebuild handles
            // 200 * 40 = 8,000 of them.
            t->SetTextUtf8("The shard storm is ready: release it now");
            texts.push_back(t);
            if (withEffects) {
                auto* fx = cell->AddComponent<Corvane::UI::SmartTextFadeFX>();
                // The shader effect is in place before the text is attached, so the component
                // never holds a text without it.
                fx->m_shaderFX = Corvane::UI::SmartTextFadeShaders::Fade();
                fx->SetText(t);
                effects.push_back(fx);
            }
        }
        // First layout and mesh building happen here, before any timing.
        app->RunFrames(2, 1.0 / 60.0);
    }
    // Both lists hold plain pointers to components of the application's objects, so they are
    // emptied before it goes.
    ~Scene() {
        texts.clear();
        effects.clear();
        app.reset();
        Screen::Reset();
    }
};

void BM_PlainTexts(benchmark::State& state) {
    Scene s(false);
    for (auto _ : state) s.app->RunFrames(1, 1.0 / 60.0);
}

void BM_RevealingTexts(benchmark::State& state) {
    Scene s(true);
    float offset = 0.0f;
    for (auto _ : state) {
        // Climbs by 0.01 an iteration and returns to 0 once it has reached 0.5. The test comes
        // before the addition, so rounding can carry the offset past 0.5, but by less than one
        // step.
        offset = offset >= 0.5f ? 0.0f : offset + 0.01f;
        for (auto* fx : s.effects) {
            // The offset is set first so that Refresh works with the new value. Both calls, for
            // all 200 effects, are inside the measured time.
            fx->SetFadeOffset(offset);
            fx->Refresh();
        }
        s.app->RunFrames(1, 1.0 / 60.0);
    }
}

template <bool Effects>
void RebuiltTexts(benchmark::State& state) {
    Scene s(Effects);
    for (auto _ : state) {
        // Goes through the texts rather than the effects, so the same loop serves both instances.
        // The gap between their results is what the effect adds to a vertex rebuild.
        for (auto* t : s.texts) t->SetVerticesDirty();
        s.app->RunFrames(1, 1.0 / 60.0);
    }
}

BENCHMARK(BM_PlainTexts)->Name("Text200/NothingDirty")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RevealingTexts)->Name("Text200/RevealStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(RebuiltTexts<false>)->Name("Text200/VerticesDirty")->Unit(benchmark::kMicrosecond);
BENCHMARK(RebuiltTexts<true>)->Name("Text200/VerticesDirtyWithFade")->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
