/*
 * Builds a list of distinct sizes, sorted from most to fewest pixels, and labels each with an
 * aspect ratio. The label comes from the nearest entry of RatioTable, or from CalculateAspectRatio
 * and FareyFraction when none is near. The list and the native size sit in one shared State,
 * filled on first use and kept until Reset.
 */
#include "shell/visuals/ResolutionUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel {
namespace {
using Pair = ResolutionUtils::Pair;

// Must stay ascending: Initialise stops at the first height above the native one.
constexpr int s_standardResolutions[] = {720, 900, 1080, 1440, 2160};

struct State {
    std::optional<Pair> nativeResolution;
    std::optional<std::vector<ResolutionUtils::SimpleResolution>> resolutions;
};
State& S() {
    static State s_state;
    return s_state;
}
}  // namespace

void ResolutionUtils::SimpleResolution::Init(int width, int height, bool fitNativeAspectRatio) {
    Width = width;
    Height = height;
    // An empty size has no shape (and its ratio would not be finite).
    AspectRatio = width > 0 && height > 0 ? LookupAspectRatio(static_cast<float>(width) / static_cast<float>(height))
                                          : Pair{0, 0};
    FitNativeAspectRatio = fitNativeAspectRatio;
}

int ResolutionUtils::SimpleResolution::CompareTo(const SimpleResolution& other) const {
    // Multiplied as long long, since the product of two large int sizes could overflow an int.
    const long long mine = static_cast<long long>(Width) * Height;
    const long long theirs = static_cast<long long>(other.Width) * other.Height;
    return mine > theirs ? -1 : (mine < theirs ? 1 : 0);
}

std::string ResolutionUtils::SimpleResolution::ToString() const {
    return Base::Format("{0} x {1} ({2}:{3})", Width, Height, AspectRatio.first, AspectRatio.second);
}

const std::vector<ResolutionUtils::Ratio2Fraction>& ResolutionUtils::RatioTable() {
    static const std::vector<Ratio2Fraction> s_ratios2Fractions = {
        {1.25f, {5, 4}},       {1.28f, {4, 3}},   {1.333f, {4, 3}},       {1.3461539f, {11, 8}}, {1.4f, {4, 3}},
        {1.5f, {3, 2}},        {1.5625f, {3, 2}}, {1.5666667f, {4, 3}},   {1.6f, {16, 10}},      {1.666f, {15, 9}},
        {1.7f, {16, 9}},       {1.75f, {7, 4}},   {1.76f, {16, 9}},       {1.8f, {9, 5}},        {2.0f, {18, 9}},
        {2.1f, {18, 9}},       {2.111f, {19, 9}}, {2.16f, {19, 9}},       {2.2f, {20, 9}},       {2.3888888f, {21, 9}},
        {2.4f, {12, 5}},       {2.5f, {21, 9}},   {3.5f, {32, 9}},
    };
    return s_ratios2Fractions;
}

Pair ResolutionUtils::NativeResolution() {
    State& s = S();
    if (!s.nativeResolution) s.nativeResolution = Pair{Engine::Screen::nativeWidth(), Engine::Screen::nativeHeight()};
    return *s.nativeResolution;
}

const std::vector<ResolutionUtils::SimpleResolution>& ResolutionUtils::Resolutions() {
    Initialise();
    return *S().resolutions;
}

bool ResolutionUtils::ResolutionExists(int width, int height) {
    const auto& list = S().resolutions;
    if (!list) return false;
    return std::any_of(list->begin(), list->end(),
                       [&](const SimpleResolution& r) { return r.Width == width && r.Height == height; });
}

void ResolutionUtils::Initialise() {
    State& s = S();
    if (s.resolutions) return;
    const auto [nativeWidth, nativeHeight] = NativeResolution();
    Engine::Debug::Log(Base::Format("Native resolution: {0}x{1}", nativeWidth, nativeHeight));
    const auto& supported = Engine::Screen::resolutions();
    // The list must exist before the loops, since ResolutionExists reads it to drop repeats. The
    // native size goes in first, so an engine entry of the same size is dropped and the native one
    // keeps its FitNativeAspectRatio of true.
    s.resolutions.emplace();
    s.resolutions->reserve(supported.size());
    s.resolutions->emplace_back(nativeWidth, nativeHeight, true);
    for (const Engine::Resolution& r : supported)
        if (!ResolutionExists(r.width, r.height)) s.resolutions->emplace_back(r);
    for (int h : s_standardResolutions) {
        if (h > nativeHeight) break;
        // On a 1920 x 1080 screen, 720 gives a width of 1280 and 900 gives 1600, while 1080 gives
        // the native size again and is dropped. A native height of 0 breaks out above, before this
        // division.
        const int w = static_cast<int>(static_cast<float>(nativeWidth) / static_cast<float>(nativeHeight) *
                                       static_cast<float>(h));
        if (!ResolutionExists(w, h)) s.resolutions->emplace_back(w, h, true);
    }
    std::stable_sort(s.resolutions->begin(), s.resolutions->end(),
                     [](const SimpleResolution& a, const SimpleResolution& b) { return a.CompareTo(b) < 0; });
}

Pair ResolutionUtils::LookupAspectRatio(float ratio) {
    const auto& table = RatioTable();
    size_t best = 0;
    float bestDistance = std::fabs(ratio - table[0].m_ratio);
    for (size_t i = 1; i < table.size(); ++i) {
        const float d = std::fabs(ratio - table[i].m_ratio);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // 1920 / 1080 is about 1.778, nearest to 1.76, and becomes 16:9; 3.0 is 0.5 from its nearest
    // entries, so it is calculated and comes out as 3:1.
    if (bestDistance < 0.2f) return table[best].m_aspectRatio;
    return CalculateAspectRatio(ratio);
}

Pair ResolutionUtils::CalculateAspectRatio(float ratio) {
    // The fraction comes back in lowest terms, so some are widened to the customary label: 1.6
    // yields 8/5 and is returned as 16:10.
    const Pair f = FareyFraction(ratio, 9);
    if (f == Pair{8, 5}) return {16, 10};
    if (f == Pair{8, 3}) return {24, 9};
    if (f == Pair{5, 3}) return {15, 9};
    if (f == Pair{2, 1}) return {18, 9};
    return f;
}

Pair ResolutionUtils::FareyFraction(float value, int limit) {
    // Not above 0 covers not-a-number; an infinite value (a zero height)
    // would walk the mediants for ever.
    if (!(value > 0.0f) || !std::isfinite(value)) throw Base::ArgumentOutOfRangeException("Must be > 0 (Parameter 'value')");
    if (limit < 1) throw Base::ArgumentOutOfRangeException("Must be > 0 (Parameter 'limit')");
    // The value stays between lower and upper, which start at 0 and at 1/0, standing for infinity.
    // Each mediant that misses replaces one bound: 1.6 goes through 1/1, 2/1, 3/2 and 5/3 to 8/5,
    // an exact hit.
    Pair lower{0, 1}, upper{1, 0};
    while (true) {
        const Pair m{lower.first + upper.first, lower.second + upper.second};
        const float scaled = value * static_cast<float>(m.second);
        const float numerator = static_cast<float>(m.first);
        if (scaled > numerator) {
            lower = m;
            // The new bound has outgrown the limit, so the opposite one, whose denominator is
            // still within it, is returned.
            if (lower.second > limit) return upper;
        } else if (scaled == numerator) {
            if (m.second <= limit) return m;
            return lower.second < upper.second ? lower : upper;
        } else {
            upper = m;
            if (upper.second > limit) return lower;
        }
    }
}

// Replacing the State destroys the list, so a reference obtained from Resolutions must not be used
// afterwards.
void ResolutionUtils::Reset() { S() = State(); }

}  // namespace Vitrel
