// One mesh text label rebuilt as the HUD rebuilds it every frame: a new
// text set and its mesh made at once. The times and scores change at each
// rebuild (formatted beforehand, so only the label is timed); the game's
// line hook is installed or not, and a right-to-left name shows what
// shaping adds. Frames run without a GL device. Run with
// VITREL_CONTENT_DIR naming the content folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/UnicodeData.h"
#include "ui/framework/text/MeshTextLineShaper.h"

namespace {

using namespace Engine;

std::vector<std::string> Times() {
    std::vector<std::string> texts;
    for (int ms = 83456; texts.size() < 256; ms += 17) {
        char s[160];
        std::snprintf(s, sizeof s, "<mspace=30>%d</mspace>:<mspace=30>%02d</mspace>:<mspace=30>%02d</mspace>",
                      ms / 60000, ms / 1000 % 60, ms / 10 % 100);
        texts.push_back(s);
    }
    return texts;
}

std::vector<std::string> Scores() {
    std::vector<std::string> texts;
    for (int score = 1234567; texts.size() < 256; score += 135) {
        char s[32];
        std::snprintf(s, sizeof s, "%d,%03d,%03d", score / 1000000, score / 1000 % 1000, score % 1000);
        texts.push_back(s);
    }
    return texts;
}

std::vector<std::string> Names() {
    // An Arabic name and a number, the number changing.
    std::vector<std::string> texts;
    for (int i = 0; texts.size() < 256; ++i)
        texts.push_back("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 " + std::to_string(1000 + i));
    return texts;
}

struct Scene {
    std::unique_ptr<Application> app;
    MeshTextLabel* label = nullptr;
    MeshTextLineHook previous;

    Scene(bool hook, bool autoSize) {
        static const bool setup = [] {
            // The content folder as the game finds it (VITREL_CONTENT_DIR when set).
            const auto root = ContentPaths::Root();
            Corvane::UI::UnicodeData::SetInstance(
                Corvane::UI::UnicodeData::LoadFromFile(root / "Resources" / "UnicodeData.json"));
            return true;
        }();
        (void)setup;
        Screen::SetNativeFacts(960, 540, 160.0f, {0, 0, 960, 540});
        app = std::make_unique<Application>();
        previous = MeshTextLabel::SetLineHook(hook ? MeshTextLineHook(&Corvane::UI::MeshTextLineShaper::ShapeLine)
                                                   : MeshTextLineHook());
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::CreateWith<RectTransform>("Label", canvas->transform());
        static_cast<RectTransform*>(go->transform())->SetAnchorsAndOffsets({0, 0}, {0, 0}, {10, 10}, {160, 50}, {0, 0});
        label = go->AddComponent<MeshTextLabel>();
        label->SetFontSize(40);
        label->SetAlignment(MeshTextAlignment::Center);
        label->SetEnableAutoSizing(autoSize);
        label->SetFontSizeMin(10);
        label->SetFontSizeMax(40);
        app->RunFrames(1, 1.0 / 60.0);
    }
    ~Scene() {
        label = nullptr;
        app.reset();
        MeshTextLabel::SetLineHook(previous);
        Screen::Reset();
    }
};

void Rebuild(benchmark::State& state, const std::vector<std::string>& texts, bool hook, bool autoSize) {
    Scene scene(hook, autoSize);
    // Every text once first, so the glyphs are in the atlas as after the
    // HUD's first seconds.
    for (const auto& t : texts) {
        scene.label->SetText(t);
        scene.label->ForceMeshUpdate();
    }
    size_t i = 0;
    for (auto _ : state) {
        scene.label->SetText(texts[i++ % texts.size()]);
        scene.label->ForceMeshUpdate();
    }
}

void TimerNoHook(benchmark::State& state) { Rebuild(state, Times(), false, false); }
void TimerGameHook(benchmark::State& state) { Rebuild(state, Times(), true, false); }
void ScoreGameHook(benchmark::State& state) { Rebuild(state, Scores(), true, false); }
void ScoreAutoSized(benchmark::State& state) { Rebuild(state, Scores(), true, true); }
void ArabicNameGameHook(benchmark::State& state) { Rebuild(state, Names(), true, false); }

BENCHMARK(TimerNoHook);
BENCHMARK(TimerGameHook);
BENCHMARK(ScoreGameHook);
BENCHMARK(ScoreAutoSized);
BENCHMARK(ArabicNameGameHook);

}  // namespace

BENCHMARK_MAIN();
