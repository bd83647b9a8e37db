#include "core/PlatformUtility.h"

#include <gtest/gtest.h>

namespace Corvane::Core {
namespace {

using P = PlatformUtility::Platform;

TEST(PlatformUtility, ToStringNamesTheSetPlatformBits) {
    const struct {
        int32_t mask;
        const char* text;
    } cases[] = {
        {0, "Unknown"},
        {static_cast<int32_t>(P::Android | P::iOS), "Android, iOS"},
        {static_cast<int32_t>(P::XBoxSeries | P::PC), "PC, XBoxSeries"},
        {-1, "Android, iOS, XBoxOne, PS4, PC, Switch, tvOS, PS5, XBoxSeries"},
        {1 << 9, ""},
        {(1 << 9) | 8, "PS4"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlatformUtility::ToString(static_cast<P>(c.mask)), c.text) << c.mask;
}

TEST(PlatformUtility, MasksAgainstTheActivePlatform) {
    EXPECT_EQ(PlatformUtility::GetActivePlatform(), P::Android);
    const struct {
        int32_t mask;
        bool valid, all, none;
    } cases[] = {
        {-1, true, true, false},  {511, true, true, false},  {510, false, false, false},
        {2, false, false, false}, {0, false, false, true},   {1 << 9, false, false, true},
        {1, true, false, false},
    };
    for (const auto& c : cases) {
        const P mask = static_cast<P>(c.mask);
        EXPECT_EQ(PlatformUtility::IsValidForActivePlatform(mask), c.valid) << c.mask;
        EXPECT_EQ(PlatformUtility::IsAllPlatform(mask), c.all) << c.mask;
        EXPECT_EQ(PlatformUtility::IsNoPlatform(mask), c.none) << c.mask;
    }
}

}  // namespace
}  // namespace Corvane::Core
