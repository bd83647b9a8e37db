// Packing a keyboard glyph atlas: every rebuild re-initialises the packer
// and inserts one key cap per keyboard binding. 40 key caps of the sizes a
// label gives (narrow letters to wide names) into the default 64 x 64 atlas
// and into a roomier 256 x 256 one, with each placement rule.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "ui/menus/glyphs/MaxRectsBinPack.h"

namespace {

using Vitrel::UI::MaxRectsBinPack;
using Rule = MaxRectsBinPack::FreeRectChoiceHeuristic;

std::vector<std::pair<int, int>> KeyCaps() {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 40; ++i) sizes.push_back({5 + (i * 7) % 23, 9 + (i * 3) % 5});
    return sizes;
}

void BM_PackKeyCaps(benchmark::State& state) {
    const auto rule = static_cast<Rule>(state.range(0));
    const int atlas = static_cast<int>(state.range(1));
    const auto sizes = KeyCaps();
    MaxRectsBinPack packer;
    for (auto _ : state) {
        packer.Init(atlas, atlas, false);
        for (auto [w, h] : sizes) benchmark::DoNotOptimize(packer.Insert(w, h, rule));
    }
    state.counters["occupancy"] = packer.Occupancy();
    state.counters["placed"] = static_cast<double>(packer.UsedRectangles().size());
}
BENCHMARK(BM_PackKeyCaps)->ArgsProduct({{0, 1, 2, 3, 4}, {64, 256}});

}  // namespace

BENCHMARK_MAIN();
