// Population of 1,000 UI strings by the rich-text generator (menu labels,
// wrapped paragraphs with markup, mixed Arabic and Latin lines, Thai
// lines), the first time and unchanged again, beside the bidirectional
// resolution and shaping alone on the same strings. Each string has its own
// generator, as each text on a screen does. Run with --benchmark_repetitions
// and compare medians.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/text/DefaultFonts.h"
#include "ui/framework/BidiEmbedding.h"
#include "ui/framework/BidiLineReordering.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace {

using Corvane::Localisation::BidiMode;
using Corvane::UI::SmartTextGenerationSettings;
using Corvane::UI::SmartTextGenerator;

struct UIString {
    std::u16string text;
    BidiMode bidi;
    bool wrap;
};

const std::vector<UIString>& Strings() {
    static std::vector<UIString> strings;
    if (!strings.empty()) return strings;
    const std::u16string labels[] = {u"Play", u"Options", u"Leaderboards", u"Continue", u"Back", u"World 3 - Level 7",
                                     u"Time Attack", u"Endless Co-op", u"Credits", u"Quit to title"};
    const std::u16string words[] = {u"bricks", u"<b>break</b>", u"the", u"ball", u"<c=#FFCC00>gold</c>", u"shards",
                                    u"<i>fill</i>", u"power", u"<s=1.2>storm</s>", u"bat", u"and", u"level"};
    const std::u16string arabic[] = {u"\u0627\u0644\u0639\u0628", u"\u0645\u0633\u062A\u0648\u0649",
                                     u"\u0646\u0642\u0627\u0637",
                                     u"\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A"};
    const std::u16string latin[] = {u"Score", u"123", u"Boss", u"(2)", u"OK"};
    const std::u16string thai[] = {u"\u0E40\u0E25\u0E48\u0E19", u"\u0E15\u0E31\u0E49\u0E07\u0E04\u0E48\u0E32",
                                   u"\u0E04\u0E30\u0E41\u0E19\u0E19", u"\u0E14\u0E48\u0E32\u0E19"};
    std::mt19937 random(20261227);
    const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    for (int i = 0; i < 1000; ++i) {
        UIString s{u"", BidiMode::Off, false};
        switch (i % 4) {
            case 0: s.text = pick(labels); break;
            case 1:
                s.wrap = true;
                for (int w = 0; w < 12 + static_cast<int>(random() % 20); ++w) s.text += pick(words) + u" ";
                break;
            case 2:
                s.bidi = BidiMode::DetectFromText;
                for (int w = 0; w < 4 + static_cast<int>(random() % 6); ++w)
                    s.text += (random() % 2 ? pick(arabic) : pick(latin)) + u" ";
                break;
            default:
                s.bidi = BidiMode::LeftToRight;
                for (int w = 0; w < 3 + static_cast<int>(random() % 5); ++w) s.text += pick(thai) + u" ";
                break;
        }
        strings.push_back(s);
    }
    return strings;
}

void Setup() {
    static const bool done = [] {
        const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
        Engine::ContentPaths::SetRootOverride(root);
        Corvane::UI::UnicodeData::SetInstance(
            Corvane::UI::UnicodeData::LoadFromFile(root / "Resources" / "UnicodeData.json"));
        return true;
    }();
    (void)done;
}

SmartTextGenerationSettings SettingsFor(const UIString& s, const std::shared_ptr<Engine::Font>& font) {
    SmartTextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 24;
    settings.generationExtents = {s.wrap ? 420.0f : 900.0f, 400.0f};
    settings.pivot = {0.5f, 0.5f};
    settings.textAnchor = 4;
    settings.horizontalOverflow = s.wrap ? SmartTextGenerationSettings::Wrap : SmartTextGenerationSettings::Overflow;
    settings.verticalOverflow = 1;
    settings.bidiMode = s.bidi;
    return settings;
}

struct Screen {
    std::shared_ptr<Engine::Font> font = Engine::DefaultFonts::Create(24);
    std::vector<std::unique_ptr<SmartTextGenerator>> generators;
    std::vector<SmartTextGenerationSettings> settings;
    Screen() {
        for (const UIString& s : Strings()) {
            generators.push_back(std::make_unique<SmartTextGenerator>());
            settings.push_back(SettingsFor(s, font));
        }
    }
    int64_t PopulateAll() {
        int64_t vertices = 0;
        for (size_t i = 0; i < generators.size(); ++i) {
            generators[i]->Populate(Strings()[i].text, settings[i], nullptr);
            vertices += generators[i]->Verts().Length();
        }
        return vertices;
    }
};

// Every text changed (its colour), so each is parsed, resolved, laid out
// and drawn again; the glyphs are in the atlas already, as after the first
// frame of a screen.
void BM_PopulateFirst(benchmark::State& state) {
    Setup();
    Screen screen;
    screen.PopulateAll();
    uint8_t shade = 0;
    for (auto _ : state) {
        ++shade;
        for (auto& s : screen.settings) s.color = {255, 255, shade, 255};
        benchmark::DoNotOptimize(screen.PopulateAll());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PopulateFirst)->Unit(benchmark::kMicrosecond);

// Nothing changed: every population is a comparison.
void BM_PopulateUnchanged(benchmark::State& state) {
    Setup();
    Screen screen;
    screen.PopulateAll();
    for (auto _ : state) benchmark::DoNotOptimize(screen.PopulateAll());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PopulateUnchanged)->Unit(benchmark::kMicrosecond);

// The bidirectional resolution, shaping and display order alone, of the
// strings that have it on (the Arabic and Thai half).
void BM_BidiAndShapingSameStrings(benchmark::State& state) {
    Setup();
    Corvane::UI::BidiContext context(256);
    std::vector<int> skip;
    std::vector<std::pair<int, bool>> order;
    for (auto _ : state) {
        for (const UIString& s : Strings()) {
            if (s.bidi == BidiMode::Off) continue;  // the generator only copies these
            Corvane::UI::BidiEmbedding::ProcessRTL(s.text, s.bidi, true, context);
            Corvane::UI::BidiLineReordering::ResolveDisplayOrder({&context, 0, context.Length},
                                                                 context.GetParagraphLevel(0), skip, order);
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BidiAndShapingSameStrings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
