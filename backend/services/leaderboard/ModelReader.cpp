/*
 * Reads typed fields out of one JSON object. The keyed readers fetch the value through Required
 * and hand it to a static converter, which can also be used alone; the key given to a converter
 * serves only its error texts. The optional readers test for the key first and then take the same
 * path, so absence and a null value give different results: none for the first, a zero, false,
 * empty or default value for the second.
 */
#include "backend/services/leaderboard/ModelReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services::Leaderboard {

namespace {

// The result is a view into the given text, so that text must outlive it. The cast to unsigned
// char is needed because isspace is undefined for negative char values, which bytes above 127 can
// be.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Being noreturn, it lets ToBool end on this call without a return statement.
[[noreturn]] void NoConversion(const Core::JSONValue& value, std::string_view key, std::string_view to) {
    const char* kind = value.IsObject() ? "an object" : value.IsArray() ? "an array" : "a value of another kind";
    throw ModelConversionError(Base::Format("Cannot convert {0} under \"{1}\" to {2}.", kind, key, to));
}

}  // namespace

const Core::JSONValue& ModelReader::Required(std::string_view key) const {
    // Only a missing key throws. A key that holds null passes, and the converter turns it into its
    // default.
    const Core::JSONValue* value = m_data.Find(key);
    if (value == nullptr)
        throw Base::KeyNotFoundException(Base::Format("The given key '{0}' was not present in the dictionary.", key));
    return *value;
}

int64_t ModelReader::ToInt64(const Core::JSONValue& value, std::string_view key, int64_t min, int64_t max) {
    int64_t result = 0;
    // Null leaves before the range check at the end, so 0 comes back whatever min and max are.
    if (value.IsNull()) return 0;
    if (value.IsBool()) {
        result = value.AsBool() ? 1 : 0;
    } else if (value.IsInteger()) {
        result = value.AsInteger();
    } else if (value.IsDouble()) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4. The range is tested after rounding, so with 32-bit limits 2147483647.4 is accepted
        // and 2147483647.5 is refused.
        const double rounded = std::nearbyint(value.AsDouble());
        // The upper bound is exclusive: max + 1 is exact for 32 bits, and for
        // 64 bits max itself reads as 2^63, which no int64 holds.
        const double upper = static_cast<double>(max) + 1.0;
        // The negated form also catches NaN, for which both comparisons are false. The test must
        // come before the cast, which is undefined for a double that does not fit.
        if (!(rounded >= static_cast<double>(min) && rounded < upper))
            throw Base::OverflowException(Base::Format("The value under \"{0}\" is out of range.", key));
        result = static_cast<int64_t>(rounded);
    } else if (value.IsString()) {
        const std::string_view text = Trimmed(value.AsString());
        const char* begin = text.data();
        const char* end = text.data() + text.size();
        // from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+12"
        // reads as 12.
        if (begin != end && *begin == '+') ++begin;
        const auto [ptr, ec] = std::from_chars(begin, end, result);
        if (ec == std::errc::result_out_of_range)
            throw Base::OverflowException(Base::Format("The value under \"{0}\" is out of range.", key));
        // The whole trimmed text must be used up. "12.5" stops at the dot and throws, although the
        // JSON number 12.5 reads as 12.
        if (ec != std::errc() || ptr != end || begin == end)
            throw Base::FormatException(Base::Format("The text under \"{0}\" is not a number.", key));
    } else {
        NoConversion(value, key, "an integer");
    }
    // Integers and texts have so far been held only to 64 bits; here 3000000000 is refused when
    // the caller passed 32-bit limits.
    if (result < min || result > max)
        throw Base::OverflowException(Base::Format("The value under \"{0}\" is out of range.", key));
    return result;
}

bool ModelReader::ToBool(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return false;
    if (value.IsBool()) return value.AsBool();
    // Any number but zero is true, 0.5 and -1 included.
    if (value.IsNumber()) return value.AsDouble() != 0.0;
    if (value.IsString()) {
        const std::string_view text = Trimmed(value.AsString());
        // Texts are held to the two words in any case: "TRUE" passes, while the text "1" throws
        // even though the number 1 is true.
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        throw Base::FormatException(Base::Format("The text under \"{0}\" is not a truth value.", key));
    }
    NoConversion(value, key, "a truth value");
}

std::string ModelReader::ToText(const Core::JSONValue& value) {
    if (value.IsNull()) return std::string();
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    // Numbers, objects and arrays as their JSON text.
    return Core::JSON::Serialise(value);
}

Base::DateTime ModelReader::ToDateTime(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return Base::DateTime();
    if (!value.IsString()) NoConversion(value, key, "a date-time");
    return Base::DateTime::Parse(Trimmed(value.AsString()));
}

int32_t ModelReader::Int32(std::string_view key) const {
    // The cast loses nothing, since ToInt64 has already thrown for values outside these limits.
    return static_cast<int32_t>(ToInt64(Required(key), key, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

int64_t ModelReader::Int64(std::string_view key) const {
    return ToInt64(Required(key), key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

bool ModelReader::Bool(std::string_view key) const { return ToBool(Required(key), key); }

std::string ModelReader::Text(std::string_view key) const { return ToText(Required(key)); }

std::optional<int32_t> ModelReader::OptionalInt32(std::string_view key) const {
    if (!m_data.Contains(key)) return std::nullopt;
    return Int32(key);
}

std::optional<std::string> ModelReader::OptionalText(std::string_view key) const {
    if (!m_data.Contains(key)) return std::nullopt;
    return Text(key);
}

std::optional<Base::DateTime> ModelReader::OptionalDateTime(std::string_view key) const {
    if (!m_data.Contains(key)) return std::nullopt;
    return ToDateTime(Required(key), key);
}

}  // namespace Corvane::Zephron::Services::Leaderboard
