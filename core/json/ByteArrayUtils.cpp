#include "core/json/ByteArrayUtils.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::Core {

namespace {

[[noreturn]] void ThrowArrayLimit() {
    throw Base::InvalidOperationException(
        "byte[] size reached maximum size of array(0x7FFFFFC7), can not write to single byte[]. "
        "Details: https://en.cppreference.com/w/cpp/container/vector/max_size");
}

}  // namespace

void ByteArrayUtils::EnsureCapacity(std::vector<uint8_t>& bytes, int64_t offset, int64_t appendLength) {
    const int64_t need = offset + appendLength;
    const int64_t length = static_cast<int64_t>(bytes.size());
    if (bytes.empty()) {
        // A need beyond the limit would otherwise allocate what no write may use.
        if (need > ArrayMaxSize) ThrowArrayLimit();
        FastResize(bytes, need);
        return;
    }
    if (length >= need) return;
    if (need < 256) {
        FastResize(bytes, 256);
        return;
    }
    // Also refuse a need the capped size could not hold, so no write ever
    // lands past the end of the array.
    if (length >= ArrayMaxSize || need > ArrayMaxSize) ThrowArrayLimit();
    const int64_t newSize = length >= 1073741824 ? ArrayMaxSize : std::max(length * 2, need);
    FastResize(bytes, newSize);
}

void ByteArrayUtils::FastResize(std::vector<uint8_t>& array, int64_t newSize) {
    if (newSize < 0) throw Base::ArgumentOutOfRangeException("newSize");
    if (static_cast<int64_t>(array.size()) == newSize) return;
    array.resize(static_cast<size_t>(newSize));
}

std::vector<uint8_t> ByteArrayUtils::FastCloneWithResize(std::span<const uint8_t> src, int64_t newSize) {
    if (newSize < 0) throw Base::ArgumentOutOfRangeException("newSize");
    if (src.empty()) return std::vector<uint8_t>(static_cast<size_t>(newSize));
    if (static_cast<int64_t>(src.size()) < newSize) throw Base::ArgumentException("length < newSize");
    return std::vector<uint8_t>(src.begin(), src.begin() + newSize);
}

bool ByteArrayUtils::Equals(std::span<const uint8_t> xs, int64_t xsOffset, int64_t xsCount,
                            std::span<const uint8_t> ys) {
    return Equals(xs, xsOffset, xsCount, ys, 0, static_cast<int64_t>(ys.size()));
}

bool ByteArrayUtils::Equals(std::span<const uint8_t> xs, int64_t xsOffset, int64_t xsCount,
                            std::span<const uint8_t> ys, int64_t ysOffset, int64_t ysCount) {
    if (xs.data() == nullptr || ys.data() == nullptr || xsCount != ysCount) return false;
    if (xsCount == 0) return true;
    // Ranges outside either array are a caller's mistake; they never match.
    if (!VITREL_CHECK(xsOffset >= 0 && ysOffset >= 0 && xsCount > 0 &&
                      xsOffset + xsCount <= static_cast<int64_t>(xs.size()) &&
                      ysOffset + ysCount <= static_cast<int64_t>(ys.size())))
        return false;
    return std::memcmp(xs.data() + xsOffset, ys.data() + ysOffset, static_cast<size_t>(xsCount)) == 0;
}

}  // namespace Corvane::Core
