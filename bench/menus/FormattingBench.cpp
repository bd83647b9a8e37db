// The HUD's per-frame text: a running timer in mono-space tags and a grouped
// score, one call each, beside snprintf of the same fields into a stack
// buffer (and into a std::string, which the formatter returns). snprintf in
// the C locale does not group thousands, so its score text is shorter.
// The values move on every iteration, as a running timer does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ui/menus/widgets/NumberToCharArray.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace {

using Vitrel::UI::NumberToCharArray;
using Vitrel::UI::VitrelFormatter;

constexpr int64_t kStartTime = 83456;
constexpr int64_t kStartScore = 1234567;

// Times `format(value)`, the value moving on by `step` after every call.
template <typename T, typename Format>
void Iterate(benchmark::State& state, T value, T step, Format format) {
    for (auto _ : state) {
        format(value);
        value += step;
    }
}

int SnprintfMonoSpacedTime(char* buffer, size_t size, int64_t time) {
    const long long seconds = time / 1000;
    return std::snprintf(buffer, size, "<mspace=%d>%lld</mspace>:<mspace=%d>%02lld</mspace>:<mspace=%d>%02lld</mspace>",
                         30, seconds / 60, 30, seconds % 60, 30, static_cast<long long>(time / 10 % 100));
}

void LongTimeToStringMonoSpaced(benchmark::State& state) {
    Iterate(state, kStartTime, int64_t{17}, [](int64_t time) {
        std::string text = VitrelFormatter::LongTimeToStringMonoSpaced(time, 30, false);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(LongTimeToStringMonoSpaced);

void SnprintfMonoSpaced(benchmark::State& state) {
    char buffer[128];
    Iterate(state, kStartTime, int64_t{17}, [&](int64_t time) {
        SnprintfMonoSpacedTime(buffer, sizeof buffer, time);
        benchmark::DoNotOptimize(buffer);
    });
}
BENCHMARK(SnprintfMonoSpaced);

void SnprintfMonoSpacedToString(benchmark::State& state) {
    char buffer[128];
    Iterate(state, kStartTime, int64_t{17}, [&](int64_t time) {
        const int length = SnprintfMonoSpacedTime(buffer, sizeof buffer, time);
        std::string text(buffer, static_cast<size_t>(length));
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(SnprintfMonoSpacedToString);

void LongTimeToString(benchmark::State& state) {
    Iterate(state, kStartTime, int64_t{17}, [](int64_t time) {
        std::string text = VitrelFormatter::LongTimeToString(time);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(LongTimeToString);

void SnprintfTime(benchmark::State& state) {
    char buffer[32];
    Iterate(state, kStartTime, int64_t{17}, [&](int64_t time) {
        const long long seconds = time / 1000;
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", seconds / 60, seconds % 60,
                      static_cast<long long>(time / 10 % 100));
        benchmark::DoNotOptimize(buffer);
    });
}
BENCHMARK(SnprintfTime);

void ToCommaSeparatedThousands(benchmark::State& state) {
    Iterate(state, kStartScore, int64_t{25}, [](int64_t score) {
        std::string text = VitrelFormatter::ToCommaSeparatedThousands(score);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(ToCommaSeparatedThousands);

void SnprintfScore(benchmark::State& state) {
    char buffer[32];
    Iterate(state, kStartScore, int64_t{25}, [&](int64_t score) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(score));
        benchmark::DoNotOptimize(buffer);
    });
}
BENCHMARK(SnprintfScore);

// The allocation-free paths the frame-rate display uses.
void NumberToCharArrayGrouped(benchmark::State& state) {
    int count = 0;
    Iterate(state, static_cast<int>(kStartScore), 25, [&](int score) {
        benchmark::DoNotOptimize(NumberToCharArray::ToCharArray(score, count, ','));
        benchmark::DoNotOptimize(count);
    });
}
BENCHMARK(NumberToCharArrayGrouped);

void NumberToCharArrayFrameRate(benchmark::State& state) {
    int count = 0;
    Iterate(state, 59.94, 0.01, [&](double fps) {
        benchmark::DoNotOptimize(NumberToCharArray::ToCharArray(fps, count, 1));
        benchmark::DoNotOptimize(count);
    });
}
BENCHMARK(NumberToCharArrayFrameRate);

void SnprintfFrameRate(benchmark::State& state) {
    char buffer[32];
    Iterate(state, 59.94, 0.01, [&](double fps) {
        std::snprintf(buffer, sizeof buffer, "%.1f", fps);
        benchmark::DoNotOptimize(buffer);
    });
}
BENCHMARK(SnprintfFrameRate);

}  // namespace

BENCHMARK_MAIN();
