#include "core/Obfuscated.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace Corvane::Core;

namespace {

// The two stored words, read from the object's memory.
template <typename V, typename Word>
std::pair<Word, Word> Stored(const V& masked) {
    static_assert(sizeof(V) == 2 * sizeof(Word));
    Word words[2];
    std::memcpy(words, &masked, sizeof(V));
    return {words[0], words[1]};
}

template <typename T, typename Word>
void ExpectRoundTrips(const std::vector<T>& values) {
    for (T value : values) {
        Obfuscated<T> masked = value;
        T back = masked;
        if constexpr (std::is_floating_point_v<T>) {
            EXPECT_EQ(std::memcmp(&back, &value, sizeof(T)), 0) << value;
        } else {
            EXPECT_EQ(back, value);
        }
        EXPECT_TRUE(masked.Equals(value));
        auto [word, mask] = Stored<Obfuscated<T>, Word>(masked);
        EXPECT_EQ(static_cast<Word>(word ^ mask), static_cast<Word>(ObfuscatedDetail::Traits<T>::ToWord(value)));
    }
}

enum class Flags32 : int32_t { None = 0, Min = std::numeric_limits<int32_t>::min(), Max = 0x7FFFFFFF };
enum class Unsigned32 : uint32_t { Top = 0xFFFFFFFFu };

TEST(Obfuscated, EdgeValuesReadBack) {
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    ExpectRoundTrips<int32_t, int32_t>({0, 1, -1, INT32_MIN, INT32_MAX});
    ExpectRoundTrips<int64_t, int64_t>({0, -1, INT64_MIN, INT64_MAX});
    ExpectRoundTrips<uint8_t, uint8_t>({0, 1, 255});
    ExpectRoundTrips<char16_t, uint16_t>({u'\0', u'A', char16_t{65535}});
    ExpectRoundTrips<bool, uint8_t>({true, false});
    ExpectRoundTrips<float, int32_t>({0.0f, -0.0f, 1.5f, F::infinity(), -F::infinity(), F::quiet_NaN(),
                                      F::lowest(), F::max(), F::denorm_min()});
    ExpectRoundTrips<double, int64_t>({0.0, -0.0, -2.25, D::infinity(), -D::infinity(), D::quiet_NaN(),
                                       D::lowest(), D::max(), D::denorm_min()});
    ExpectRoundTrips<Flags32, int32_t>({Flags32::None, Flags32::Min, Flags32::Max});
    ExpectRoundTrips<Unsigned32, int32_t>({Unsigned32::Top});
}

TEST(Obfuscated, FloatEquality) {
    ObfuscatedFloat nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(nan.Equals(std::numeric_limits<float>::quiet_NaN()));
    ObfuscatedDouble zero = 0.0;
    EXPECT_TRUE(zero.Equals(-0.0));
    EXPECT_FALSE(zero.Equals(1.0));
}

TEST(Obfuscated, EveryAssignmentDrawsANewMask) {
    std::vector<int32_t> words;
    for (int i = 0; i < 16; ++i) {
        ObfuscatedInt masked = 42;
        EXPECT_EQ(static_cast<int>(masked), 42);
        words.push_back(Stored<ObfuscatedInt, int32_t>(masked).first);
    }
    std::sort(words.begin(), words.end());
    // Sixteen 31-bit masks that all coincide would mean no mask at all.
    EXPECT_GT(std::unique(words.begin(), words.end()) - words.begin(), 1);

    ObfuscatedInt masked = 1;
    auto before = Stored<ObfuscatedInt, int32_t>(masked);
    ObfuscatedInt copy = masked;
    EXPECT_EQ((Stored<ObfuscatedInt, int32_t>(copy)), before);
}

TEST(Obfuscated, MaskBitsNeverSet) {
    for (int i = 0; i < 2000; ++i) {
        auto intMask = Stored<ObfuscatedInt, int32_t>(ObfuscatedInt(0)).second;
        EXPECT_GE(intMask, 0);
        auto longMask = static_cast<uint64_t>(Stored<ObfuscatedLong, int64_t>(ObfuscatedLong(0)).second);
        auto doubleMask = static_cast<uint64_t>(Stored<ObfuscatedDouble, int64_t>(ObfuscatedDouble(0.0)).second);
        for (uint64_t mask : {longMask, doubleMask}) {
            EXPECT_EQ(mask & (uint64_t{1} << 31), 0u);
            EXPECT_EQ(mask & (uint64_t{1} << 63), 0u);
        }
    }
}

TEST(Obfuscated, BoolStoresOneAndDefaultsReadAsDefault) {
    ObfuscatedBool flag = true;
    auto [word, mask] = Stored<ObfuscatedBool, uint8_t>(flag);
    EXPECT_EQ(word ^ mask, 1);
    EXPECT_TRUE(static_cast<bool>(flag));

    EXPECT_EQ(static_cast<int>(ObfuscatedInt{}), 0);
    EXPECT_FALSE(static_cast<bool>(ObfuscatedBool{}));
    EXPECT_EQ(ObfuscatedFloat::ContainedType(), std::type_index(typeid(float)));
    EXPECT_EQ(ObfuscatedEnum32<Flags32>::EnumAsInt32(Flags32::Min), INT32_MIN);
    EXPECT_EQ(ObfuscatedEnum32<Flags32>::Int32AsEnum(0x7FFFFFFF), Flags32::Max);
    static_assert(IObfuscatedValue<ObfuscatedLong, int64_t>);
}

}  // namespace
