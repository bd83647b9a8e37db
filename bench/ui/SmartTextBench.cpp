// 200 rich texts of menu and HUD strings on one canvas, rebuilt with every
// text dirty (a colour change: a fresh layout each) and with nothing dirty,
// next to the same frames for 200 debug labels. Frames run without a GL
// device, so they time the canvas rebuild (layout, mesh, batching input).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Unicode.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/text/SmartText.h"

namespace {

using namespace Engine;

// The scenes pick from these by index modulo the array size, so 200 texts use each of the 20
// strings ten times. Both text types get the same strings, markup tags included, which keeps their
// input equal.
const char* const kStrings[] = {
    "Play",          "Options",           "Leaderboards",  "<b>Level 3-7</b>", "Score <c=#FFD040>12,450</c>",
    "Lives x3",      "Combo <s=1.5>x12</s>", "Shard storm ready!", "Time 01:42.35", "\xD8\xA7\xD9\x84\xD9\x86\xD9\x82\xD8\xA7\xD8\xB7 120",
    "Continue?",     "World clear bonus", "Best 98,120",  "Paused",          "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5",
    "Back",          "Music volume",      "Rumble <i>on</i>", "Two players",  "Press A to join",
};

template <bool Rich>
struct Scene {
    std::unique_ptr<Application> app;
    std::vector<Graphic*> graphics;
    std::shared_ptr<Font> font;

    // The screen facts go in before the application is made, so even the first frame sees a 960 x
    // 540 screen.
    Scene() {
        Screen::SetNativeFacts(960, 540, 160.0f, {0, 0, 960, 540});
        app = std::make_unique<Application>();
        font = DefaultFonts::Create(16);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* gridObject = GameObject::CreateWith<RectTransform>("Grid", canvas->transform());
        static_cast<RectTransform*>(gridObject->transform())
            ->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
        auto* layout = gridObject->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({180, 24});
        layout->SetSpacing({2, 2});
        for (int i = 0; i < 200; ++i) {
            GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", gridObject->transform());
            const std::string s = kStrings[i % std::size(kStrings)];
            // The two types have different setters, so only the branch that matches Rich is
            // compiled. The font and the bidi mode are set on the rich texts alone.
            if constexpr (Rich) {
                auto* t = cell->AddComponent<Corvane::UI::SmartText>();
                t->SetFont(font);
                t->SetFontSize(16);
                t->SetBidiSetting(Corvane::UI::SmartText::BidiSetting::DetectFromText);
                t->SetTextUtf8(s);
                graphics.push_back(t);
            } else {
                auto* t = cell->AddComponent<Text>();
                t->SetFontSize(16);
                t->SetText(s);
                // Kept as a Graphic, the base both types share, so AllDirty can recolour either
                // kind through one loop.
                graphics.push_back(t);
            }
        }
        // Creation and the first layout are paid for here, outside any timed loop.
        app->RunFrames(2, 1.0 / 60.0);
    }
    // The raw pointers go before the application whose objects they point to. The font is a
    // member, released after this body has run, so it outlives the texts that use it.
    ~Scene() {
        graphics.clear();
        app.reset();
        Screen::Reset();
    }
};

template <bool Rich>
void NothingDirty(benchmark::State& state) {
    Scene<Rich> s;
    for (auto _ : state) s.app->RunFrames(1, 1.0 / 60.0);
}

template <bool Rich>
void AllDirty(benchmark::State& state) {
    Scene<Rich> s;
    // Alternating two colours means each iteration after the first sets a value that differs from
    // the one before. Repeating one colour could leave nothing to rebuild. The 200 SetColor calls
    // are part of the measured time.
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (Graphic* g : s.graphics) g->SetColor(flip ? Color{1, 1, 0.9f, 1} : Color::white());
        s.app->RunFrames(1, 1.0 / 60.0);
    }
}

BENCHMARK(NothingDirty<true>)->Name("SmartText200/NothingDirty")->Unit(benchmark::kMicrosecond);
BENCHMARK(AllDirty<true>)->Name("SmartText200/AllDirty")->Unit(benchmark::kMicrosecond);
BENCHMARK(NothingDirty<false>)->Name("EngineText200/NothingDirty")->Unit(benchmark::kMicrosecond);
BENCHMARK(AllDirty<false>)->Name("EngineText200/AllDirty")->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
