// Bidirectional resolution, shaping and display order of 1,000 mixed
// Arabic/Latin UI strings of 20-40, 40-100 and 100-200 code units, beside
// ICU's ubidi (and ubidi plus its Arabic shaping) on the same strings for
// reference. The paired benchmark gives the ratio to ubidi alone from
// alternate rounds in one run; for the others, run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving and
// compare medians.
#include <benchmark/benchmark.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ui/framework/BidiEmbedding.h"
#include "ui/framework/BidiLineReordering.h"

namespace {

using Corvane::Localisation::BidiMode;
using Corvane::UI::BidiContext;
using Corvane::UI::BidiEmbedding;
using Corvane::UI::BidiLineReordering;
using Corvane::UI::UnicodeData;

// Menu-like strings: Arabic words, Latin words, numbers, brackets and
// punctuation in random order, from shortest to longest code units.
const std::vector<std::u16string>& Strings(int64_t shortest, int64_t longest) {
    static std::map<std::pair<int64_t, int64_t>, std::vector<std::u16string>> sets;
    auto& strings = sets[{shortest, longest}];
    if (!strings.empty()) return strings;
    const std::u16string arabic[] = {u"\u0627\u0644\u0639\u0628", u"\u0645\u0633\u062A\u0648\u0649",
                                     u"\u0644\u0627\u0639\u0628", u"\u0646\u0642\u0627\u0637",
                                     u"\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A"};
    const std::u16string latin[] = {u"Level", u"Score", u"OK", u"Vitrel", u"Boss"};
    const std::u16string other[] = {u" ", u" ", u" ", u"123", u"(", u")", u": ", u"%", u"!", u"\u0661\u0662"};
    std::mt19937 random(20240601);
    for (int i = 0; i < 1000; ++i) {
        std::u16string s;
        const auto target = static_cast<size_t>(shortest + static_cast<int64_t>(random() % static_cast<uint32_t>(longest - shortest + 1)));
        while (s.size() < target) {
            switch (random() % 3) {
                case 0: s += arabic[random() % std::size(arabic)]; break;
                case 1: s += latin[random() % std::size(latin)]; break;
                default: s += other[random() % std::size(other)]; break;
            }
        }
        // Cut to the length drawn, so each set keeps to its range.
        s.resize(target);
        strings.push_back(s);
    }
    return strings;
}

// String lengths in code units.
void Lengths(benchmark::internal::Benchmark* b) { b->Args({20, 40})->Args({40, 100})->Args({100, 200}); }

void LoadData() {
    static const bool loaded = [] {
        const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        UnicodeData::SetInstance(UnicodeData::LoadFromFile(root / "content" / "Resources" / "UnicodeData.json"));
        return true;
    }();
    (void)loaded;
}

// Our bidi resolution, shaping and display order over one set.
struct OurPass {
    BidiContext context{256};
    std::vector<int> skip;
    std::vector<std::pair<int, bool>> order;
    void Run(const std::vector<std::u16string>& strings) {
        for (const std::u16string& s : strings) {
            BidiEmbedding::ProcessRTL(s, BidiMode::DetectFromText, true, context);
            BidiLineReordering::ResolveDisplayOrder({&context, 0, context.Length}, context.GetParagraphLevel(0), skip, order);
            benchmark::DoNotOptimize(order.data());
        }
    }
};

// ICU's ubidi (optionally after its Arabic shaping) over one set.
struct IcuPass {
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = ubidi_openSized(256, 0, &status);
    std::vector<int32_t> map = std::vector<int32_t>(256);
    std::u16string shaped = std::u16string(256, u'\0');
    IcuPass() = default;
    IcuPass(const IcuPass&) = delete;
    IcuPass& operator=(const IcuPass&) = delete;
    ~IcuPass() { ubidi_close(bidi); }
    void Run(const std::vector<std::u16string>& strings, bool shape) {
        for (const std::u16string& s : strings) {
            status = U_ZERO_ERROR;
            const UChar* text = s.data();
            auto length = static_cast<int32_t>(s.size());
            if (shape) {
                length = u_shapeArabic(s.data(), length, shaped.data(), static_cast<int32_t>(shaped.size()),
                                       U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
                text = shaped.data();
            }
            ubidi_setPara(bidi, text, length, UBIDI_DEFAULT_LTR, nullptr, &status);
            ubidi_getVisualMap(bidi, map.data(), &status);
            benchmark::DoNotOptimize(map.data());
        }
    }
};

void BM_BidiAndShaping(benchmark::State& state) {
    LoadData();
    OurPass ours;
    const auto& strings = Strings(state.range(0), state.range(1));
    for (auto _ : state) ours.Run(strings);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BidiAndShaping)->Apply(Lengths)->Unit(benchmark::kMicrosecond);

// Ours and ubidi alone in alternate rounds on the same strings: the ratio
// of each round pair, as the median over the rounds, holds up while the
// machine's load drifts.
void BM_BidiAndShapingOverUbidiPaired(benchmark::State& state) {
    LoadData();
    OurPass ours;
    IcuPass icu;
    const auto& strings = Strings(state.range(0), state.range(1));
    std::vector<double> ratios;
    bool oursFirst = true;  // alternated, so neither side always runs on a warm cache
    const auto timed = [](auto&& pass) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        double oursTime = 0, icuTime = 0;
        if (oursFirst) oursTime = timed([&] { ours.Run(strings); });
        icuTime = timed([&] { icu.Run(strings, false); });
        if (!oursFirst) oursTime = timed([&] { ours.Run(strings); });
        oursFirst = !oursFirst;
        ratios.push_back(oursTime / icuTime);
    }
    if (U_FAILURE(icu.status)) state.SkipWithError(u_errorName(icu.status));
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty()) state.counters["ours_over_ubidi"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_BidiAndShapingOverUbidiPaired)->Apply(Lengths)->Unit(benchmark::kMicrosecond);

void RunIcu(benchmark::State& state, bool shape) {
    IcuPass icu;
    const auto& strings = Strings(state.range(0), state.range(1));
    for (auto _ : state) icu.Run(strings, shape);
    if (U_FAILURE(icu.status)) state.SkipWithError(u_errorName(icu.status));
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_IcuUbidi(benchmark::State& state) { RunIcu(state, false); }
void BM_IcuShapeAndUbidi(benchmark::State& state) { RunIcu(state, true); }
BENCHMARK(BM_IcuUbidi)->Apply(Lengths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IcuShapeAndUbidi)->Apply(Lengths)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
