#pragma once
// The composite formatter: "{index[,alignment][:format]}" with doubled braces
// for literal ones. Numbers take the separators of the current number format
// (base/NumberFormat.h), the invariant "," and "." unless a culture is set.
//
//   Base::Format("{0} of {1,5}", 3, "ten")   -> "3 of   ten"
//   Base::Format("{0:X2}", 255)               -> "FF"
//   Base::Format("{0:N0}", 1234567)           -> "1,234,567"
//   Base::Format("{0:#,0}", 1234567)          -> "1,234,567"
//
// A malformed format string or an index past the arguments throws
// Base::FormatException, as standard composite formatting does.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/NumberFormat.h"

namespace Base {

namespace FormatDetail {
// Found by argument-dependent lookup beside the enum (outside the class, where
// the member FormatArg::ToString would hide it).
template <typename E>
concept NamedEnum = requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string>;
};
template <typename E>
std::string EnumName(E e) {
    return ToString(e);
}
}  // namespace FormatDetail

// One argument of a composite format, captured by value.
class FormatArg {
public:
    enum class Kind { Null, Bool, Int, UInt, Double, Float, String };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : m_kind(Kind::Bool), m_int(v ? 1 : 0) {}
    FormatArg(char v) : m_kind(Kind::String), m_string(1, v) {}
    FormatArg(char16_t v);
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    FormatArg(float v) : m_kind(Kind::Float), m_double(v) {}
    FormatArg(const char* v) : m_kind(v ? Kind::String : Kind::Null), m_string(v ? v : "") {}
    FormatArg(std::string v) : m_kind(Kind::String), m_string(std::move(v)) {}
    FormatArg(std::string_view v) : m_kind(Kind::String), m_string(v) {}
    FormatArg(const std::u16string& v);

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t>)
    FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Int;
            m_int = static_cast<int64_t>(v);
            m_bytes = static_cast<int>(sizeof(T));
        } else {
            m_kind = Kind::UInt;
            m_uint = static_cast<uint64_t>(v);
        }
    }

    // Enums format as their name when a `ToString(E)` is found by lookup,
    // otherwise as their number; "D" and "X" always give the number.
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {
        if constexpr (FormatDetail::NamedEnum<E>) {
            m_string = FormatDetail::EnumName(v);
            m_hasName = true;
        }
    }

    // Any object with a `ToString()` member (or a pointer to one; null formats as "").
    template <typename T>
        requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
    FormatArg(const T& v) : m_kind(Kind::String), m_string(v.ToString()) {}
    template <typename T>
        requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
    FormatArg(const T* v) : m_kind(v ? Kind::String : Kind::Null), m_string(v ? v->ToString() : "") {}

    // Formats this argument with a format string such as "X2", "N0", "0.00".
    std::string ToString(std::string_view format = {}) const;

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind = Kind::Null;
    bool m_hasName = false;
    int m_bytes = 8;
    int64_t m_int = 0;
    uint64_t m_uint = 0;
    double m_double = 0;
    std::string m_string;
};

// Formats `format` with `count` arguments; the variadic Format forwards here.
std::string FormatArray(std::string_view format, const FormatArg* args, size_t count);
// Appends to `out` instead of returning a new string.
void AppendFormatArray(std::string& out, std::string_view format, const FormatArg* args, size_t count);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArray(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArray(format, list, sizeof...(Args));
    }
}

template <typename... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        AppendFormatArray(out, format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        AppendFormatArray(out, format, list, sizeof...(Args));
    }
}

// Number formatting, used by FormatArg and by code that formats a single
// value ("F2", "N0", "X8", "0.##", ...), with the current number format's
// separators unless one is given.
// `byteWidth` is the size of the original type, so that "X" of an int -1 is
// "FFFFFFFF" and of a 64-bit -1 sixteen F's.
std::string FormatInteger(int64_t value, std::string_view format, int byteWidth = 8,
                          const NumberFormat& numberFormat = NumberFormat::Current());
std::string FormatUnsigned(uint64_t value, std::string_view format,
                           const NumberFormat& numberFormat = NumberFormat::Current());
std::string FormatDouble(double value, std::string_view format,
                         const NumberFormat& numberFormat = NumberFormat::Current());
std::string FormatFloat(float value, std::string_view format,
                        const NumberFormat& numberFormat = NumberFormat::Current());

}  // namespace Base
