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

void LongTimeToStringMonoSpaced(benchmark::State& state) {
    int64_t time = kStartTime;
    for (auto _ : state) {
        std::string text = VitrelFormatter::LongTimeToStringMonoSpaced(time, 30, false);
        benchmark::DoNotOptimize(text);
        time += 17;
    }
}
BENCHMARK(LongTimeToStringMonoSpaced);

void SnprintfMonoSpaced(benchmark::State& state) {
    int64_t time = kStartTime;
    char buffer[128];
    for (auto _ : state) {
        const long long seconds = time / 1000;
        std::snprintf(buffer, sizeof buffer,
                      "<mspace=%d>%lld</mspace>:<mspace=%d>%02lld</mspace>:<mspace=%d>%02lld</mspace>", 30,
                      seconds / 60, 30, seconds % 60, 30, static_cast<long long>(time / 10 % 100));
        benchmark::DoNotOptimize(buffer);
        time += 17;
    }
}
BENCHMARK(SnprintfMonoSpaced);

void SnprintfMonoSpacedToString(benchmark::State& state) {
    int64_t time = kStartTime;
    char buffer[128];
    for (auto _ : state) {
        const long long seconds = time / 1000;
        const int length = std::snprintf(
            buffer, sizeof buffer, "<mspace=%d>%lld</mspace>:<mspace=%d>%02lld</mspace>:<mspace=%d>%02lld</mspace>",
            30, seconds / 60, 30, seconds % 60, 30, static_cast<long long>(time / 10 % 100));
        std::string text(buffer, static_cast<size_t>(length));
        benchmark::DoNotOptimize(text);
        time += 17;
    }
}
BENCHMARK(SnprintfMonoSpacedToString);

void LongTimeToString(benchmark::State& state) {
    int64_t time = kStartTime;
    for (auto _ : state) {
        std::string text = VitrelFormatter::LongTimeToString(time);
        benchmark::DoNotOptimize(text);
        time += 17;
    }
}
BENCHMARK(LongTimeToString);

void SnprintfTime(benchmark::State& state) {
    int64_t time = kStartTime;
    char buffer[32];
    for (auto _ : state) {
        const long long seconds = time / 1000;
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", seconds / 60, seconds % 60,
                      static_cast<long long>(time / 10 % 100));
        benchmark::DoNotOptimize(buffer);
        time += 17;
    }
}
BENCHMARK(SnprintfTime);

void ToCommaSeparatedThousands(benchmark::State& state) {
    int64_t score = kStartScore;
    for (auto _ : state) {
        std::string text = VitrelFormatter::ToCommaSeparatedThousands(score);
        benchmark::DoNotOptimize(text);
        score += 25;
    }
}
BENCHMARK(ToCommaSeparatedThousands);

void SnprintfScore(benchmark::State& state) {
    int64_t score = kStartScore;
    char buffer[32];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(score));
        benchmark::DoNotOptimize(buffer);
        score += 25;
    }
}
BENCHMARK(SnprintfScore);

// The allocation-free path the frame-rate display uses.
void NumberToCharArrayGrouped(benchmark::State& state) {
    int score = static_cast<int>(kStartScore);
    int count = 0;
    for (auto _ : state) {
        const char* text = NumberToCharArray::ToCharArray(score, count, ',');
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(count);
        score += 25;
    }
}
BENCHMARK(NumberToCharArrayGrouped);

void NumberToCharArrayFrameRate(benchmark::State& state) {
    double fps = 59.94;
    int count = 0;
    for (auto _ : state) {
        const char* text = NumberToCharArray::ToCharArray(fps, count, 1);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(count);
        fps += 0.01;
    }
}
BENCHMARK(NumberToCharArrayFrameRate);

void SnprintfFrameRate(benchmark::State& state) {
    double fps = 59.94;
    char buffer[32];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.1f", fps);
        benchmark::DoNotOptimize(buffer);
        fps += 0.01;
    }
}
BENCHMARK(SnprintfFrameRate);

}  // namespace

BENCHMARK_MAIN();
