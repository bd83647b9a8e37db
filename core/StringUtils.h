#pragma once
// The core string toolbox: a process-wide pool of scratch string builders
// (usable from any thread), composite formatting through a borrowed builder,
// a thousands formatter, a hex decoder and character searches over UTF-16
// text. Borrow builders through SharedStringBuilderScope.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Core {

class StringUtils {
public:
    // The oldest idle builder, or a new empty one when none is idle.
    static std::unique_ptr<std::string> Pop();
    // Empties the builder (its capacity stays) and makes it idle; none is ignored.
    static void Push(std::unique_ptr<std::string> builder);

    // Composite formatting ("{0}", "{1,5}", "{0:X2}", doubled braces) through a
    // borrowed builder. A bad format or an index past the arguments throws
    // Base::FormatException; the builder goes back to the pool either way.
    template <typename... Args>
        requires(sizeof...(Args) >= 1 && (std::constructible_from<Base::FormatArg, const Args&> && ...))
    static std::string Format(std::string_view format, const Args&... args) {
        const Base::FormatArg list[] = {Base::FormatArg(args)...};
        return Format(format, std::span<const Base::FormatArg>(list));
    }
    static std::string Format(std::string_view format, std::span<const Base::FormatArg> args);

    // "{0:#,0}": a whole number with a group separator every three digits.
    static std::string FormatThousandSeperator(int64_t value);
    static std::string FormatThousandSeperator(float value);
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    static std::string FormatThousandSeperator(I value) {
        return FormatThousandSeperator(static_cast<int64_t>(value));
    }

    // Pairs of hex digits (either case) to bytes, first pair first. A
    // non-hex digit throws Base::FormatException; an odd length throws
    // Base::ArgumentOutOfRangeException at the unpaired last digit.
    static std::vector<uint8_t> HexToByteArray(std::string_view hex);

    // Searches over 16-bit text units. Forward searches return -1 when the
    // start is at or past the end, backward ones when it is below 0; a start
    // on the other side of the text throws Base::IndexOutOfRangeException.
    template <typename Pred>
    static int IndexOf(std::u16string_view text, int startIndex, Pred&& match) {
        for (int i = CheckForward(text, startIndex); i >= 0 && i < Length(text); ++i) {
            if (match(text[static_cast<size_t>(i)])) return i;
        }
        return -1;
    }
    template <typename Pred>
    static int LastIndexOf(std::u16string_view text, int startIndex, Pred&& match) {
        for (int i = CheckBackward(text, startIndex); i >= 0; --i) {
            if (match(text[static_cast<size_t>(i)])) return i;
        }
        return -1;
    }

    static int IndexNotOf(std::u16string_view text, char16_t c, int startIndex = 0);
    static int IndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars, int startIndex = 0);
    static int LastIndexNotOf(std::u16string_view text, char16_t c);
    static int LastIndexNotOf(std::u16string_view text, char16_t c, int startIndex);
    static int LastIndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars);
    static int LastIndexNotOfAny(std::u16string_view text, std::span<const char16_t> chars, int startIndex);

private:
    static int Length(std::u16string_view text) { return static_cast<int>(text.size()); }
    // The first index a forward search reads, or -1 when it reads nothing.
    static int CheckForward(std::u16string_view text, int startIndex) {
        if (startIndex >= Length(text)) return -1;
        if (startIndex < 0) throw Base::IndexOutOfRangeException();
        return startIndex;
    }
    static int CheckBackward(std::u16string_view text, int startIndex) {
        if (startIndex < 0) return -1;
        if (startIndex >= Length(text)) throw Base::IndexOutOfRangeException();
        return startIndex;
    }
};

}  // namespace Corvane::Core
