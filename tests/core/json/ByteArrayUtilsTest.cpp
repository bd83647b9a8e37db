/*
 * Pins down how byte buffers grow, shrink, get copied and compare by range. Growth works on the
 * end position, offset plus append, and either leaves the vector alone, enlarges it with its old
 * bytes kept, or throws without changing its size. The copy and range checks cover empty vectors,
 * zero lengths and negative sizes.
 */
#include "core/json/ByteArrayUtils.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

using Corvane::Core::ByteArrayUtils;

TEST(ByteArrayUtils, EnsureCapacityGrowth) {
    struct Case {
        const char* name;
        size_t length;
        int64_t offset;
        int64_t append;
        size_t expected;
    };
    // The need is offset + append. An empty vector gets just that, 3 + 7 = 10; otherwise the new
    // size is the largest of the need, double the length and 256. So length 10 with need 15 gives
    // 256, length 300 with need 301 gives 600, and need 1300 beats 600.
    const Case cases[] = {
        {"no array: exactly the need", 0, 3, 7, 10},
        {"long enough: unchanged", 100, 90, 10, 100},
        {"small need: 256", 10, 10, 5, 256},
        {"doubles", 300, 300, 1, 600},
        {"takes a need above double", 300, 300, 1000, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filling with 7 tells old bytes from zeroed new ones.
        std::vector<uint8_t> bytes(c.length, 7);
        ByteArrayUtils::EnsureCapacity(bytes, c.offset, c.append);
        EXPECT_EQ(bytes.size(), c.expected);
        // Existing bytes survive the growth.
        for (size_t i = 0; i < c.length; ++i) ASSERT_EQ(bytes[i], 7);
    }
}

TEST(ByteArrayUtils, EnsureCapacityRefusesANeedBeyondTheLimit) {
    std::vector<uint8_t> bytes(1024);
    try {
        ByteArrayUtils::EnsureCapacity(bytes, ByteArrayUtils::ArrayMaxSize, 1);
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        // rfind with position 0 can match only at the start, so a result of 0 means the message
        // has this prefix; the details after it are left open.
        EXPECT_EQ(std::string(e.what()).rfind("byte[] size reached maximum size of array(0x7FFFFFC7), can not write "
                                              "to single byte[]. Details: ",
                                              0),
                  0u);
    }
    EXPECT_EQ(bytes.size(), 1024u);
}

TEST(ByteArrayUtils, ResizeAndClone) {
    std::vector<uint8_t> bytes{1, 2, 3};
    ByteArrayUtils::FastResize(bytes, 2);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2}));
    EXPECT_THROW(ByteArrayUtils::FastResize(bytes, -1), Base::ArgumentOutOfRangeException);

    const std::vector<uint8_t> source{1, 2, 3};
    EXPECT_EQ(ByteArrayUtils::FastCloneWithResize(source, 2), (std::vector<uint8_t>{1, 2}));
    // An empty source yields zeros of the asked length, while a source with bytes cannot be
    // enlarged: asking 4 of 3 throws.
    EXPECT_EQ(ByteArrayUtils::FastCloneWithResize({}, 3), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_THROW(ByteArrayUtils::FastCloneWithResize(source, 4), Base::ArgumentException);
    EXPECT_THROW(ByteArrayUtils::FastCloneWithResize(source, -1), Base::ArgumentOutOfRangeException);
}

TEST(ByteArrayUtils, EqualsComparesRanges) {
    const std::vector<uint8_t> xs{9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<uint8_t> ys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_TRUE(ByteArrayUtils::Equals(xs, 1, 10, ys));
    EXPECT_FALSE(ByteArrayUtils::Equals(xs, 0, 10, ys));
    // Ranges of different lengths, 9 against 10, are unequal even though the shared bytes match.
    EXPECT_FALSE(ByteArrayUtils::Equals(xs, 1, 9, ys));
    // Both ranges hold 2, 3, 4, at different offsets.
    EXPECT_TRUE(ByteArrayUtils::Equals(xs, 2, 3, ys, 1, 3));
    // Two zero-length ranges are equal wherever they start.
    EXPECT_TRUE(ByteArrayUtils::Equals(xs, 5, 0, ys, 3, 0));
    EXPECT_FALSE(ByteArrayUtils::Equals({}, 0, 0, ys));
}

}  // namespace
