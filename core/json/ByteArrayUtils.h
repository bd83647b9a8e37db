#pragma once
// Growth, copying and comparison of the byte arrays the UTF-8 writer fills.
// A byte array is a `std::vector<uint8_t>` whose size is its length; an
// empty vector stands for "no array".
#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Core {

class ByteArrayUtils {
public:
    // The largest byte array the writer will grow to.
    static constexpr int64_t ArrayMaxSize = 2147483591;  // 0x7FFFFFC7

    // Makes sure `appendLength` bytes fit at `offset`: grows to 256 bytes
    // for small needs, otherwise doubles (or takes the need when larger),
    // capped at ArrayMaxSize. Throws InvalidOperationException when the
    // need cannot fit in ArrayMaxSize bytes.
    static void EnsureCapacity(std::vector<uint8_t>& bytes, int64_t offset, int64_t appendLength);

    // Resizes to newSize keeping the first min(old, new) bytes; a negative
    // size throws ArgumentOutOfRangeException naming "newSize".
    static void FastResize(std::vector<uint8_t>& array, int64_t newSize);

    // A new array holding the first newSize bytes of src (zeroed when src
    // is empty). Throws ArgumentException "length < newSize" when src is
    // shorter than newSize.
    static std::vector<uint8_t> FastCloneWithResize(std::span<const uint8_t> src, int64_t newSize);

    // Compares xs[xsOffset, xsOffset + xsCount) with the whole of ys.
    static bool Equals(std::span<const uint8_t> xs, int64_t xsOffset, int64_t xsCount,
                       std::span<const uint8_t> ys);
    static bool Equals(std::span<const uint8_t> xs, int64_t xsOffset, int64_t xsCount,
                       std::span<const uint8_t> ys, int64_t ysOffset, int64_t ysCount);
};

}  // namespace Corvane::Core
