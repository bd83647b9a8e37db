#pragma once
// The platform flag set that authored data (UI actions, menu items, bundles,
// quality entries, platform-specific objects) carries, and whether a mask
// applies to the running platform. Only Android is live in this build.
#include <cstdint>
#include <string>

namespace Corvane::Core {

class PlatformUtility {
public:
    enum class Platform : int32_t {
        Unknown = 0,
        Android = 1,
        iOS = 2,
        XBoxOne = 4,
        PS4 = 8,
        PC = 16,
        Switch = 32,
        tvOS = 64,
        PS5 = 128,
        XBoxSeries = 256,
        Everything = -1,
    };

    static constexpr int TotalPlatformCount = 9;

    static Platform GetActivePlatform() { return Platform::Android; }
    static bool IsValidForActivePlatform(Platform mask);
    // Whether all nine platform bits are set.
    static bool IsAllPlatform(Platform mask);
    // Whether none of the nine platform bits is set.
    static bool IsNoPlatform(Platform mask);
    // "Unknown" for 0, else the names of the set platform bits, lowest first,
    // joined by ", "; bits above the nine platforms are not named.
    static std::string ToString(Platform mask);
};

constexpr PlatformUtility::Platform operator|(PlatformUtility::Platform a, PlatformUtility::Platform b) {
    return static_cast<PlatformUtility::Platform>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr PlatformUtility::Platform operator&(PlatformUtility::Platform a, PlatformUtility::Platform b) {
    return static_cast<PlatformUtility::Platform>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace Corvane::Core
