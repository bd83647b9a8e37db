/*
 * Tests platform masks bit by bit against the running platform or the full set, and spells them
 * out as text.
 */
#include "core/PlatformUtility.h"

namespace Corvane::Core {
namespace {
// (1 << 9) - 1 = 511, the nine low bits. Masking with it lets Everything (-1) count as all
// platforms.
constexpr int32_t kAllPlatforms = (1 << PlatformUtility::TotalPlatformCount) - 1;
// Indexed by bit position, so the order must follow the enumeration: PS5 is 128, which is bit 7
// and entry 7.
constexpr const char* kNames[PlatformUtility::TotalPlatformCount] = {"Android", "iOS",    "XBoxOne", "PS4",       "PC",
                                                                      "Switch",  "tvOS",   "PS5",     "XBoxSeries"};
int32_t Bits(PlatformUtility::Platform mask) { return static_cast<int32_t>(mask); }
}  // namespace

bool PlatformUtility::IsValidForActivePlatform(Platform mask) { return (Bits(mask) & Bits(GetActivePlatform())) != 0; }

bool PlatformUtility::IsAllPlatform(Platform mask) { return (Bits(mask) & kAllPlatforms) == kAllPlatforms; }

bool PlatformUtility::IsNoPlatform(Platform mask) { return (Bits(mask) & kAllPlatforms) == 0; }

std::string PlatformUtility::ToString(Platform mask) {
    if (Bits(mask) == 0) return "Unknown";
    std::string out;
    for (int bit = 0; bit < TotalPlatformCount; ++bit) {
        if ((Bits(mask) & (1 << bit)) == 0) continue;
        if (!out.empty()) out += ", ";
        out += kNames[bit];
    }
    return out;
}

}  // namespace Corvane::Core
