/*
 * Keeps a shared pool of scratch strings and offers formatting, hex decoding and searches for the
 * first or last character outside a given set. Format borrows its builder through
 * SharedStringBuilderScope, which in turn calls Pop and Push here. A popped builder belongs to its
 * borrower alone until it is pushed back, so only the queue itself needs the lock.
 */
#include "core/StringUtils.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "core/SharedStringBuilderScope.h"

namespace Corvane::Core {
namespace {

// The idle builders, oldest first. Pop and Push hold the lock only for one
// deque operation.
struct BuilderPool {
    BuilderPool() { idle.push_back(std::make_unique<std::string>()); }
    std::mutex mutex;
    std::deque<std::unique_ptr<std::string>> idle;
};

BuilderPool& SharedBuilders() {
    static BuilderPool s_sharedStringBuilders;
    return s_sharedStringBuilders;
}

// Gives 0 to 15 for a digit in either case, and -1 otherwise, which the caller must test before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Contains(std::span<const char16_t> chars, char16_t c) {
    return std::find(chars.begin(), chars.end(), c) != chars.end();
}

}  // namespace

std::unique_ptr<std::string> StringUtils::Pop() {
    BuilderPool& pool = SharedBuilders();
    {
        std::lock_guard lock(pool.mutex);
        if (!pool.idle.empty()) {
            auto builder = std::move(pool.idle.front());
            pool.idle.pop_front();
            return builder;
        }
    }
    // An empty pool never makes a caller wait. Push keeps the extra builder, so the pool grows to
    // the largest number borrowed at once.
    return std::make_unique<std::string>();
}

void StringUtils::Push(std::unique_ptr<std::string> builder) {
    if (!builder) return;
    // Pop hands builders out as they are, so they must be emptied here. This needs no lock, as the
    // builder is not in the queue yet.
    builder->clear();
    BuilderPool& pool = SharedBuilders();
    std::lock_guard lock(pool.mutex);
    pool.idle.push_back(std::move(builder));
}

std::string StringUtils::Format(std::string_view format, std::span<const Base::FormatArg> args) {
    SharedStringBuilderScope scope;
    Base::AppendFormatArray(scope.Builder(), format, args.data(), args.size());
    // The text is copied out before the scope's destructor returns the builder; the destructor
    // also does so when formatting throws.
    return scope.ToString();
}

std::string StringUtils::FormatThousandSeperator(int64_t value) { return Format("{0:#,0}", value); }
std::string StringUtils::FormatThousandSeperator(float value) { return Format("{0:#,0}", value); }

std::vector<uint8_t> StringUtils::HexToByteArray(std::string_view hex) {
    // Halving rounds down, so "abc" gets one byte; the loop fills it from "ab" and then throws on
    // reaching the lone "c".
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (size_t i = 0; 2 * i < hex.size(); ++i) {
        if (2 * i + 1 >= hex.size()) {
            throw Base::ArgumentOutOfRangeException("A hex text must have an even number of digits.");
        }
        int high = HexDigit(hex[2 * i]);
        int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) throw Base::FormatException("Could not find any recognizable digits.");
        // Two digits give at most 15 * 16 + 15 = 255, so the cast loses nothing; "7F" gives 7 * 16
        // + 15 = 127.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}

int StringUtils::IndexNotOf(std::u16string_view text, char16_t c, int startIndex) {
    return IndexOf(text, startIndex, [c](char16_t x) { return x != c; });
}

int StringUtils::IndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars, int startIndex) {
    // With an empty chars the test accepts every character.
    return IndexOf(text, startIndex, [chars](char16_t x) { return !Contains(chars, x); });
}

int StringUtils::LastIndexNotOf(std::u16string_view text, char16_t c) {
    // Starts at the last character; an empty text passes -1 as the start.
    return LastIndexNotOf(text, c, Length(text) - 1);
}

int StringUtils::LastIndexNotOf(std::u16string_view text, char16_t c, int startIndex) {
    return LastIndexOf(text, startIndex, [c](char16_t x) { return x != c; });
}

int StringUtils::LastIndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars) {
    return LastIndexNotOfAny(text, chars, Length(text) - 1);
}

int StringUtils::LastIndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars, int startIndex) {
    // Scans chars anew for each character tested, so long sets make the search slower.
    return LastIndexOf(text, startIndex, [chars](char16_t x) { return !Contains(chars, x); });
}

}  // namespace Corvane::Core
