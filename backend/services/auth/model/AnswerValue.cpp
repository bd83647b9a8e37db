/*
 * Turns single JSON values into C++ scalars and fetches members, reporting bad input through the
 * type of exception thrown. Each scalar conversion tests the value's kind in turn and ends in
 * CannotConvert when no branch fits; ToInt32 is built on ToInt64. The member lookups return
 * references into the object passed in, so that object must outlive their use. ReadConvertible is
 * the one place where an exception becomes a plain false. No state is kept between calls.
 */
#include "backend/services/auth/model/AnswerValue.h"

#include <cmath>
#include <limits>

#include "backend/CredentialMask.h"
#include "backend/ZephronLogID.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services::Auth::Model {

namespace {

const char* KindName(const Core::JSONValue& value) {
    if (value.IsObject()) return "an object";
    if (value.IsArray()) return "a list";
    if (value.IsString()) return "a text";
    if (value.IsBool()) return "a boolean";
    if (value.IsNumber()) return "a number";
    return "null";
}

[[noreturn]] void CannotConvert(const Core::JSONValue& value, std::string_view key, const char* target) {
    throw Base::InvalidCastException(
        Base::Format("Cannot convert {0} in \"{1}\" to {2}.", KindName(value), std::string(key), target));
}

[[noreturn]] void Overflow(const char* target) {
    throw Base::OverflowException(Base::Format("Value was either too large or too small for {0}.", target));
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// An optional sign and decimal digits, around optional blanks.
int64_t ParseInteger(std::string_view text, std::string_view key) {
    // Only the outer blanks are dropped: " -42 " gives -42, while "- 42", "4.5" and a lone "-"
    // raise a FormatException.
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) throw Base::FormatException(Base::Format("\"{0}\" is not an integer.", std::string(key)));
    // Accumulated negatively, so the smallest value fits too.
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') throw Base::FormatException(Base::Format("\"{0}\" is not an integer.", std::string(key)));
        const int digit = c - '0';
        // Tested before the multiplication, because signed overflow is undefined in C++. With
        // value at -922337203685477580, digit 8 passes and lands exactly on the Int64 minimum,
        // while digit 9 moves the limit to -922337203685477579 and raises.
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) Overflow("an Int64");
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "9223372036854775808" without a minus sign
        // is refused before the negation could overflow.
        if (value == std::numeric_limits<int64_t>::min()) Overflow("an Int64");
        value = -value;
    }
    return value;
}

int64_t RoundToInt64(double value) {
    const double rounded = std::nearbyint(value);  // half to even
    // 2^63 is exact as a double but the largest Int64 is not, hence the strict upper bound. The
    // negated form also catches NaN, for which both comparisons are false; casting such a value
    // would be undefined.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) Overflow("an Int64");
    return static_cast<int64_t>(rounded);
}

}  // namespace

int64_t AnswerValue::ToInt64(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return 0;
    // Integers bypass RoundToInt64, since a double is exact for every whole number only up to 2^53
    // and a larger id could change.
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsDouble()) return RoundToInt64(value.AsDouble());
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (value.IsString()) return ParseInteger(value.AsString(), key);
    CannotConvert(value, key, "an integer");
}

int32_t AnswerValue::ToInt32(const Core::JSONValue& value, std::string_view key) {
    int64_t wide = 0;
    try {
        wide = ToInt64(value, key);
    } catch (const Base::OverflowException&) {
        Overflow("an Int32");
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) Overflow("an Int32");
    return static_cast<int32_t>(wide);
}

std::string AnswerValue::ToText(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return std::string();
    if (value.IsString()) return value.AsString();
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    if (value.IsDouble()) return Base::FormatArg(value.AsDouble()).ToString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    CannotConvert(value, key, "a text");
}

bool AnswerValue::ToBoolean(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return false;
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger() != 0;
    if (value.IsDouble()) return value.AsDouble() != 0.0;
    // Text is matched in any letter case, but only as a word: " TRUE " is true, while the text "1"
    // raises although the number 1 counts as true.
    if (value.IsString()) {
        std::string text(Trim(value.AsString()));
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true") return true;
        if (text == "false") return false;
        throw Base::FormatException(Base::Format("\"{0}\" is not a valid boolean.", std::string(key)));
    }
    CannotConvert(value, key, "a boolean");
}

Base::DateTime AnswerValue::ToDateTime(const Core::JSONValue& value, std::string_view key) {
    // Null is refused here, unlike in the scalar conversions above, so a caller with an optional
    // date must test for null first.
    if (!value.IsString()) CannotConvert(value, key, "a date and time");
    Base::DateTime result;
    if (!Base::DateTime::TryParse(value.AsString(), result))
        throw Base::FormatException(Base::Format("\"{0}\" is not a valid date and time.", std::string(key)));
    return result;
}

const Core::JSONValue& AnswerValue::Required(const Core::JSONObject* object, std::string_view key) {
    if (object == nullptr) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'dictionary')");
    const Core::JSONValue* value = object->Find(key);
    // Only absence raises. A member that is present but null is returned, and ToText then makes an
    // empty string of it.
    if (value == nullptr)
        throw Base::KeyNotFoundException(
            Base::Format("The given key '{0}' was not present in the dictionary.", std::string(key)));
    return *value;
}

const Core::JSONObject& AnswerValue::RequiredObject(const Core::JSONObject* object, std::string_view key) {
    const Core::JSONValue& value = Required(object, key);
    if (!value.IsObject()) throw Base::FormatException(Base::Format("\"{0}\" is not an object.", std::string(key)));
    return value.AsObject();
}

const Core::JSONArray& AnswerValue::RequiredList(const Core::JSONObject* object, std::string_view key) {
    const Core::JSONValue& value = Required(object, key);
    if (!value.IsArray()) throw Base::FormatException(Base::Format("\"{0}\" is not a list.", std::string(key)));
    return value.AsArray();
}

const Core::JSONObject& AnswerValue::ObjectEntry(const Core::JSONValue& entry, std::string_view listKey) {
    if (!entry.IsObject())
        throw Base::FormatException(Base::Format("An entry of \"{0}\" is not an object.", std::string(listKey)));
    return entry.AsObject();
}

bool AnswerValue::ReadConvertible(const std::function<void()>& read) {
    try {
        read();
    } catch (const Base::InvalidCastException& e) {
        Core::Log::Error(LogID::ZEPHRON(), "{0}", e.Message());
        return false;
    }
    return true;
}

std::string AnswerValue::MaskedText(const Core::JSONValue& value) {
    return RequestManager::CredentialMask::MaskJson(Core::JSON::Serialise(value));
}

}  // namespace Corvane::Zephron::Services::Auth::Model
