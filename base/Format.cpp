/*
 * Turns numbers and FormatArg values into text under a format string, and fills templates with
 * such values. AppendFormatArray parses a template and asks FormatArg::ToString for each item,
 * which passes numbers on to FormatInteger, FormatUnsigned, FormatDouble or FormatFloat. These
 * convert the value to a Decimal, a string of digits with a decimal exponent, and FormatNumber
 * then picks a standard layout by letter or hands over to Custom. Rounding is thus done on decimal
 * digits, and it has to happen before the sign and the digits are read, because it can carry into
 * a new digit or leave zero.
 */
#include "base/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Unicode.h"

namespace Base {
namespace {

// A non-negative decimal: value = 0.d1d2d3... x 10^exponent (digits carry no
// leading or trailing zeros; zero has no digits).
struct Decimal {
    // Kept apart from the digits, so a negative value that rounds to zero still has this set;
    // Sign() is what drops the minus then.
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the no-outer-zeros rule without changing the value. Digits "00123" with exponent 1
    // become "123" with exponent -1, both 0.0123. Dropping trailing zeros leaves the exponent
    // alone.
    void Trim() {
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            exponent = 0;
            return;
        }
        digits.erase(0, lead);
        exponent -= static_cast<int>(lead);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Keeps `count` digits from the left, rounding half away from zero.
    void RoundAtDigit(int count) {
        // A negative count puts the cut at least one place left of the first digit, so the value
        // is under half a unit and becomes zero: 0.004 to one decimal has exponent -2 and count
        // -1.
        if (count < 0) {
            digits.clear();
            exponent = 0;
            return;
        }
        if (static_cast<size_t>(count) >= digits.size()) return;
        bool up = digits[static_cast<size_t>(count)] >= '5';
        digits.resize(static_cast<size_t>(count));
        if (up) {
            // Carries through trailing nines. 9.96 cut to two digits turns "99" into "00", then
            // gains a leading '1' and exponent 2, which Trim reduces to "1", meaning 10. A count
            // of 0 also lands here with i = -1, so 0.05 to one decimal becomes 0.1.
            int i = count - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        Trim();
    }
    // The exponent is the number of digits before the point, so adding the decimals gives the
    // number of digits to keep: 123.456 to one decimal keeps 3 + 1 = 4.
    void RoundToDecimals(int decimals) { RoundAtDigit(exponent + decimals); }

    // Integer digits (at least "0") and exactly `decimals` fraction digits.
    std::string IntegerDigits() const {
        // Cuts off the fraction without rounding, so callers with a fraction round first. Trailing
        // zeros lost in Trim come back here: 1200 is held as "12" with exponent 4 and gets two
        // zeros appended.
        if (exponent <= 0) return "0";
        std::string s = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(exponent)));
        s.append(static_cast<size_t>(exponent) - s.size(), '0');
        return s;
    }
    std::string FractionDigits(int decimals) const {
        std::string s;
        for (int i = 0; i < decimals; ++i) {
            // A negative index stands for a zero between the point and the first digit. For 0.05
            // the exponent is -1, so the first place reads index -1 and gives '0', the second
            // reads index 0 and gives '5'.
            int index = exponent + i;
            s.push_back(index >= 0 && static_cast<size_t>(index) < digits.size() ? digits[static_cast<size_t>(index)] : '0');
        }
        return s;
    }
};

Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(v);
    // Must be taken before Trim, which shortens the digits: 1200 has exponent 4 although only "12"
    // remains.
    d.exponent = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

Decimal FromSigned(int64_t v) {
    // Negates in unsigned arithmetic, because the smallest int64_t has no positive counterpart and
    // negating it as signed would overflow.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// The exact binary value to 40 significant digits, for fixed-point formats.
Decimal FromDoubleExact(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[80];
    // Prints one digit before the point and 40 after it. These show the stored binary value, so
    // 2.675 yields 2.67499... and "F2" gives 2.67, where the shortest digits would round to 2.68.
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(v));
    const char* e = std::strchr(buf, 'e');
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
    // The printed form is d.ddd while Decimal means 0.dddd, hence the extra one: 2.5e+00 becomes
    // digits "25" with exponent 1.
    d.exponent = std::atoi(e + 1) + 1;
    d.Trim();
    return d;
}

// The shortest digits that read back as the same value.
template <typename F>
Decimal FromShortest(F v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // The type of v decides how many digits are needed, so a float has to arrive as a float. 0.1f
    // gives just "1" here, but widened to double it would give 0.10000000149011612.
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string s(buf, result.ptr);
    size_t e = s.find('e');
    d.digits.push_back(s[0]);
    // A single digit is printed without a point, as in "1e-01", where e is 1 and there is nothing
    // more to copy.
    if (e > 2) d.digits.append(s, 2, e - 2);
    d.exponent = std::atoi(s.c_str() + e + 1) + 1;
    d.Trim();
    return d;
}

// Counts the digits still to come, so groups of three line up from the right: in "1234567"
// separators follow the digits with 6 and 3 left.
std::string Group(const std::string& integer, const NumberFormat& nf) {
    std::string out;
    size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(integer[i]);
        size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += nf.GroupSeparator;
    }
    return out;
}

// Call it after rounding. Then -0.001 at two decimals comes out as "0.00" without a minus, and so
// does negative zero.
std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

// Takes the Decimal by value since rounding changes it. The integer part is read only after
// rounding, as 9.99 at one decimal has to print 10.0.
std::string Fixed(Decimal d, int decimals, bool grouped, const NumberFormat& nf) {
    d.RoundToDecimals(decimals);
    std::string integer = d.IntegerDigits();
    std::string out = Sign(d) + (grouped ? Group(integer, nf) : integer);
    if (decimals > 0) {
        out += nf.DecimalSeparator;
        out += d.FractionDigits(decimals);
    }
    return out;
}

// minDigits pads but never cuts: exponent 5 with three digits gives "005", and a longer exponent
// is written whole.
std::string ExponentText(int exponent, char e, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < static_cast<size_t>(minDigits)) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    std::string sign = exponent < 0 ? "-" : (plusSign ? "+" : "");
    return std::string(1, e) + sign + digits;
}

std::string Scientific(Decimal d, int decimals, char e, const NumberFormat& nf) {
    // One digit stands before the point, so decimals + 1 are kept. 1234.5 with two decimals keeps
    // "123" and, with exponent 4 - 1, prints 1.23E+003.
    d.RoundAtDigit(decimals + 1);
    std::string digits = d.digits.empty() ? "0" : d.digits;
    // Puts back the trailing zeros that Trim removed, so the number of decimals is as asked.
    digits.resize(static_cast<size_t>(decimals) + 1, '0');
    // Zero has a stored exponent of 0, and without this case it would print as E-001.
    int exponent = d.IsZero() ? 0 : d.exponent - 1;
    std::string out = Sign(d) + digits.substr(0, 1);
    if (decimals > 0) {
        out += nf.DecimalSeparator;
        out.append(digits, 1);
    }
    return out + ExponentText(exponent, e, 3, true);
}

// "G": significant digits, switching to scientific notation when the decimal
// point falls outside [-3, precision].
std::string General(Decimal d, int precision, char e, const NumberFormat& nf) {
    if (d.IsZero()) return "0";
    int exponent = d.exponent;
    // The stored exponent is one above the scientific one. 0.0001 has exponent -3 and stays plain,
    // while 0.00001 has -4 and becomes 1E-05.
    bool scientific = exponent > precision || exponent < -3;
    std::string out = Sign(d);
    if (scientific) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            out += nf.DecimalSeparator;
            out.append(d.digits, 1);
        }
        return out + ExponentText(exponent - 1, e, 2, true);
    }
    // The value is below one, so -exponent zeros follow the point: 0.05 has exponent -1 and gives
    // "0." + "0" + "5".
    if (exponent <= 0) {
        out.push_back('0');
        out += nf.DecimalSeparator;
        out.append(static_cast<size_t>(-exponent), '0');
        return out + d.digits;
    }
    // The point lies at or past the last digit, so there is no fraction and the trimmed zeros are
    // restored.
    if (static_cast<size_t>(exponent) >= d.digits.size())
        return out + d.digits + std::string(static_cast<size_t>(exponent) - d.digits.size(), '0');
    out.append(d.digits, 0, static_cast<size_t>(exponent));
    out += nf.DecimalSeparator;
    out.append(d.digits, static_cast<size_t>(exponent));
    return out;
}

// Accepts one letter with an optional number, such as "F2". A false result sends the text to
// Custom, whereas an unknown single letter is accepted here and rejected later by FormatNumber. A
// precision of -1 means none was given.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    precision = -1;
    if (format.size() > 1) {
        // At most nine digits may follow the letter, which keeps p within an int.
        if (format.size() > 10) return false;
        int p = 0;
        for (size_t i = 1; i < format.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
            p = p * 10 + (format[i] - '0');
        }
        precision = p;
    }
    letter = format[0];
    return true;
}

// Being noreturn, it can end a switch branch in FormatNumber that has no value to return.
[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

// Custom numeric formats: '0' and '#' placeholders, '.', ',' for grouping or
// scaling, '%', quoted literals and '\' escapes, and up to three sections
// (positive;negative;zero).
std::string Custom(Decimal d, std::string_view format, const NumberFormat& nf) {
    // Split into sections outside quotes.
    std::string_view sections[3];
    int count = 0;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i <= format.size(); ++i) {
        // The loop runs one step past the end and sees a made-up ';' there, so the last section is
        // stored by the same code as the others.
        char c = i < format.size() ? format[i] : ';';
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == ';' || i == format.size()) {
            // Sections after the third are ignored.
            if (count < 3) sections[count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view section = sections[0];
    bool useSign = true;
    // An empty section counts as absent and falls back to the first. A negative value with its own
    // section gets no automatic minus, since that section supplies its own marking: -5 under
    // "0;(0)" prints (5).
    if (d.IsZero() && count >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (d.negative && !d.IsZero() && count >= 2 && !sections[1].empty()) {
        section = sections[1];
        useSign = false;
    }

    // Scan the section.
    int integerPlaceholders = 0, firstIntegerZero = -1, decimals = 0, lastFractionZero = -1, scale = 0;
    bool grouping = false, seenPoint = false, percent = false;
    // Commas wait here until what follows decides their meaning. A further placeholder makes them
    // grouping, as in "#,##0"; a point or the end of the section makes each one divide by 1000, as
    // in "0,,", which shows 1234567 as 1.
    int pendingCommas = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        // Literals are skipped just as in the output loop below. The two passes have to agree on
        // which characters are placeholders, or the digits would land in the wrong places.
        if (c == '\\') { ++i; continue; }
        if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        if (c == '%') percent = true;
        if (!seenPoint) {
            if (c == '0' || c == '#') {
                if (pendingCommas && integerPlaceholders > 0) grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstIntegerZero < 0) firstIntegerZero = integerPlaceholders;
                ++integerPlaceholders;
            } else if (c == ',') {
                ++pendingCommas;
            } else if (c == '.') {
                seenPoint = true;
                scale += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == '0' || c == '#') {
            if (c == '0') lastFractionZero = decimals;
            ++decimals;
        }
    }
    if (!seenPoint) scale += pendingCommas;

    // Scales by moving the decimal point, which loses no digits. It has to come before rounding,
    // because the decimals apply to the scaled value: 0.125 under "0.0%" is rounded as 12.5.
    d.exponent += (percent ? 2 : 0) - 3 * scale;
    d.RoundToDecimals(decimals);
    std::string integer = d.IntegerDigits();
    // From the first '0' on, every integer place must be filled. "#,##0" has four placeholders
    // with the first zero at index 3, so at least one digit; "00#" needs three.
    int minimumIntegers = firstIntegerZero < 0 ? 0 : integerPlaceholders - firstIntegerZero;
    // With only '#' before the point a zero integer part vanishes, so 0.5 under "#.0" prints .5.
    if (integer == "0" && minimumIntegers == 0) integer.clear();
    if (integer.size() < static_cast<size_t>(minimumIntegers))
        integer.insert(0, static_cast<size_t>(minimumIntegers) - integer.size(), '0');
    std::string fraction = d.FractionDigits(decimals);
    // Trailing zeros may go only from places right of the last '0' in the fraction. For 1.5 the
    // digits "500" shrink to "50" under "0.00#" and to "5" under "0.0##".
    size_t keep = fraction.size();
    while (keep > static_cast<size_t>(lastFractionZero + 1) && fraction[keep - 1] == '0') --keep;
    fraction.resize(keep);

    std::string out;
    // Tested after scaling and rounding, so -0.4 under "0" prints 0 without a minus.
    if (useSign && d.negative && !d.IsZero()) out.push_back('-');
    int placeholderIndex = 0;
    size_t fractionIndex = 0;
    seenPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) close = section.size();
            out.append(section.substr(i + 1, close - i - 1));
            i = close;
            continue;
        }
        if (!seenPoint) {
            if (c == '0' || c == '#') {
                // Distance of this placeholder from the units place, which matches digits from the
                // right. 12345 under "00-00" has one digit too many; it goes out before the first
                // placeholder, giving 123-45.
                int fromRight = integerPlaceholders - 1 - placeholderIndex;
                if (grouping) {
                    // The whole grouped number is written at the first placeholder, and the later
                    // ones add nothing.
                    if (placeholderIndex == 0) out += Group(integer, nf);
                } else {
                    if (placeholderIndex == 0 && integer.size() > static_cast<size_t>(integerPlaceholders))
                        out.append(integer, 0, integer.size() - static_cast<size_t>(integerPlaceholders));
                    if (static_cast<size_t>(fromRight) < integer.size())
                        out.push_back(integer[integer.size() - 1 - static_cast<size_t>(fromRight)]);
                }
                ++placeholderIndex;
            } else if (c == ',') {
                // grouping or scaling: consumed above
            } else if (c == '.') {
                seenPoint = true;
                if (integerPlaceholders == 0) out += integer;
                // The point is dropped when no fraction digits survive, so 3 under "0.##" prints
                // 3.
                if (!fraction.empty()) out += nf.DecimalSeparator;
            } else {
                out.push_back(c);
            }
        } else if (c == '0' || c == '#') {
            if (fractionIndex < fraction.size()) out.push_back(fraction[fractionIndex]);
            ++fractionIndex;
        } else {
            out.push_back(c);
        }
    }
    if (!seenPoint && integerPlaceholders == 0) out += integer;
    return out;
}

// Takes the value in several forms because the formats need different ones: d for fixed and
// scientific layouts, shortest for general output without a precision, and hexBits for the raw bit
// pattern. An empty format acts as "G".
std::string FormatNumber(const Decimal& d, std::string_view format, bool isInteger, uint64_t hexBits, int hexWidth,
                         const Decimal& shortest, int generalPrecision, const NumberFormat& nf) {
    char letter = 'G';
    int precision = -1;
    if (!format.empty() && !ParseStandard(format, letter, precision)) return Custom(d, format, nf);
    switch (letter) {
        case 'D': case 'd': {
            if (!isInteger) BadFormat();
            // Padding is applied before the sign and does not count it: -42 with "D5" gives
            // -00042.
            std::string digits = d.IntegerDigits();
            if (precision > 0 && digits.size() < static_cast<size_t>(precision))
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return Sign(d) + digits;
        }
        case 'X': case 'x': {
            if (!isInteger) BadFormat();
            static const char* upper = "0123456789ABCDEF";
            static const char* lower = "0123456789abcdef";
            const char* table = letter == 'X' ? upper : lower;
            std::string out;
            uint64_t v = hexBits;
            // Drops the sign extension above the type's own width, so -1 in one byte prints FF.
            // Width 8 is left out because shifting a 64-bit value by 64 is undefined.
            if (hexWidth < 8) v &= (uint64_t{1} << (hexWidth * 8)) - 1;
            // The body runs at least once so that zero prints "0".
            do {
                out.insert(out.begin(), table[v & 0xF]);
                v >>= 4;
            } while (v);
            if (precision > 0 && out.size() < static_cast<size_t>(precision))
                out.insert(0, static_cast<size_t>(precision) - out.size(), '0');
            return out;
        }
        case 'F': case 'f': return Fixed(d, precision < 0 ? 2 : precision, false, nf);
        case 'N': case 'n': return Fixed(d, precision < 0 ? 2 : precision, true, nf);
        case 'P': case 'p': {
            Decimal scaled = d;
            // Multiplies by 100 through the exponent. Zero must keep exponent 0, or IntegerDigits
            // would pad it to "00".
            if (!scaled.IsZero()) scaled.exponent += 2;
            return Fixed(scaled, precision < 0 ? 2 : precision, true, nf) + " %";
        }
        case 'C': case 'c': {
            std::string fixed = Fixed(d, precision < 0 ? 2 : precision, true, nf);
            std::string out = fixed.empty() || fixed[0] != '-' ? "" : "-";
            out.append("\xC2\xA4");
            out.append(fixed, out.size() == 1 ? 1 : 0);
            return out;
        }
        case 'E': case 'e': return Scientific(d, precision < 0 ? 6 : precision, letter, nf);
        case 'G': case 'g': {
            char e = letter == 'G' ? 'E' : 'e';
            // Without a precision, shortest is printed with all its digits, and generalPrecision
            // only decides when to go scientific. The huge limit for integers keeps them in plain
            // notation.
            if (precision <= 0) return General(isInteger ? d : shortest, isInteger ? 1 << 30 : generalPrecision, e, nf);
            Decimal rounded = d;
            // Rounds first because a carry can change the notation: 999.9 with "G3" becomes "1"
            // with exponent 4, which exceeds 3 and prints 1E+03.
            rounded.RoundAtDigit(precision);
            return General(rounded, precision, e, nf);
        }
        case 'R': case 'r': return General(isInteger ? d : shortest, isInteger ? 1 << 30 : generalPrecision, 'E', nf);
        default: BadFormat();
    }
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string FormatInteger(int64_t value, std::string_view format, int byteWidth, const NumberFormat& numberFormat) {
    Decimal d = FromSigned(value);
    // The cast keeps the two's complement bits for hex output, and byteWidth tells how many of
    // them belong to the type.
    return FormatNumber(d, format, true, static_cast<uint64_t>(value), byteWidth, d, 0, numberFormat);
}

std::string FormatUnsigned(uint64_t value, std::string_view format, const NumberFormat& numberFormat) {
    Decimal d = FromUnsigned(value, false);
    return FormatNumber(d, format, true, value, 8, d, 0, numberFormat);
}

std::string FormatDouble(double value, std::string_view format, const NumberFormat& numberFormat) {
    // Has to come first: infinities and NaN print without an exponent, so FromDoubleExact would
    // find no 'e' to split at. The format is ignored for them.
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatNumber(FromDoubleExact(value), format, false, 0, 8, FromShortest(value), 15, numberFormat);
}

std::string FormatFloat(float value, std::string_view format, const NumberFormat& numberFormat) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Widening to double for the exact digits is lossless, but FromShortest gets the float itself
    // to keep its digits short.
    return FormatNumber(FromDoubleExact(value), format, false, 0, 8, FromShortest(value), 7, numberFormat);
}

FormatArg::FormatArg(char16_t v) : m_kind(Kind::String) { AppendUtf8(m_string, v); }
FormatArg::FormatArg(const std::u16string& v) : m_kind(Kind::String), m_string(Utf16ToUtf8(v)) {}

std::string FormatArg::ToString(std::string_view format) const {
    switch (m_kind) {
        case Kind::Null: return "";
        case Kind::Bool: return m_int ? "True" : "False";
        case Kind::String: {
            // A named value shows its name under no format or "G"; another format, such as "D",
            // leaves the switch to print the number instead.
            if (m_hasName && !format.empty() && format != "G" && format != "g") break;
            return m_string;
        }
        case Kind::Double: return FormatDouble(m_double, format);
        case Kind::Float: return FormatFloat(static_cast<float>(m_double), format);
        default: break;
    }
    // Named enums over unsigned bytes read as names too.
    if (m_hasName && format.empty()) return m_string;
    // Unsigned values take their own path, as those above the int64_t maximum would turn negative
    // in FormatInteger.
    if (m_kind == Kind::UInt) return FormatUnsigned(m_uint, format);
    return FormatInteger(m_int, format, m_bytes);
}

// Appends while it parses, so text written before an error stays in out when this throws. For
// example, "{0,5:F1}" with 2.5 formats "2.5" and pads it on the left to five characters.
void AppendFormatArray(std::string& out, std::string_view format, const FormatArg* args, size_t count) {
    // The parsing below relies on this never returning; several checks would otherwise go on to
    // read past the end.
    auto fail = [] { throw FormatException("Input string was not in a correct format."); };
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            // A closing brace outside an item is valid only when doubled, and the pair yields one
            // brace.
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            fail();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) fail();
        size_t index = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checked after every digit, so the next multiplication starts from at most 1000000
            // and cannot overflow.
            if (index > 1000000) fail();
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) fail();
            while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 1000000) fail();
                ++i;
            }
            // A negative alignment means the text stands at the left with the padding after it.
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string formatText;
        if (i < n && format[i] == ':') {
            ++i;
            while (i < n) {
                // Doubled braces are taken before a closing one is recognised. In "{0:0}}}" the
                // first two become a literal brace and the third ends the item, so 5 prints as 5}.
                if (format[i] == '}') {
                    if (i + 1 < n && format[i + 1] == '}') {
                        formatText.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        formatText.push_back('{');
                        i += 2;
                        continue;
                    }
                    fail();
                }
                formatText.push_back(format[i++]);
            }
        }
        // Catches both an item cut off by the end of the text and stray characters, as in "{0x}".
        if (i >= n || format[i] != '}') fail();
        ++i;
        // Tested only once the item has been parsed, so a malformed item reports a format error
        // even if its index is too large as well.
        if (index >= count)
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string text = args[index].ToString(formatText);
        // The width is a minimum: longer text is written in full.
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
        out += text;
        if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
    }
}

std::string FormatArray(std::string_view format, const FormatArg* args, size_t count) {
    std::string out;
    // Only an estimate to save reallocations; the result may grow beyond it.
    out.reserve(format.size() + 16 * count);
    AppendFormatArray(out, format, args, count);
    return out;
}

}  // namespace Base
