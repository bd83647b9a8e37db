#pragma once
// The resolutions the game can offer on this display (the native one, the
// engine's supported ones and standard heights scaled to the native aspect),
// each labelled with a familiar aspect-ratio name such as 16:9 or 21:9.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"

namespace Vitrel {

class ResolutionUtils {
public:
    using Pair = std::pair<int, int>;

    class SimpleResolution {
    public:
        SimpleResolution(int width, int height, bool fitNativeAspectRatio) { Init(width, height, fitNativeAspectRatio); }
        explicit SimpleResolution(const Engine::Resolution& r) : SimpleResolution(r.width, r.height, false) {}
        void Init(int width, int height, bool fitNativeAspectRatio);

        // Larger pixel counts first.
        int CompareTo(const SimpleResolution& other) const;
        operator Pair() const { return {Width, Height}; }
        // "{0} x {1} ({2}:{3})"
        std::string ToString() const;

        int Width = 0;
        int Height = 0;
        Pair AspectRatio{0, 0};
        // Derived from the native aspect ratio rather than reported by the engine.
        bool FitNativeAspectRatio = false;
    };

    struct Ratio2Fraction {
        float m_ratio;
        Pair m_aspectRatio;
        float Ratio() const { return m_ratio; }
        Pair AspectRatio() const { return m_aspectRatio; }
    };

    static Pair NativeResolution();
    // Built on first use.
    static const std::vector<SimpleResolution>& Resolutions();
    // Builds the list once; later calls do nothing.
    static void Initialise();
    static bool ResolutionExists(int width, int height);
    // The name for a width / height ratio: the nearest table entry when it is
    // within 0.2, else CalculateAspectRatio.
    static Pair LookupAspectRatio(float ratio);
    static Pair CalculateAspectRatio(float ratio);
    // The best fraction with a denominator of at most `limit`. Throws an
    // argument-range error for a value that is not a finite positive number
    // or a limit below 1.
    static Pair FareyFraction(float value, int limit);

    static const std::vector<Ratio2Fraction>& RatioTable();
    // Forgets the list and the native size (a new display; tests).
    static void Reset();
};

}  // namespace Vitrel
