#pragma once
// Reads members of an account answer the way the account records expect:
// a scalar is converted from whatever kind the server sent (a number given
// as text is parsed, a boolean counts as 1 or 0, null as the default).
//
// Failures come in two families, and callers rely on telling them apart:
// - Base::InvalidCastException: a kind that cannot be converted at all (an
//   object or list where a scalar is wanted, a number where a date is).
//   The record readers catch it, log its message and yield no record.
// - anything else (Base::KeyNotFoundException for a missing member,
//   Base::FormatException for text that does not parse or a member of the
//   wrong container kind, Base::OverflowException for a number out of
//   range): the answer is malformed and the error reaches the caller.
// Messages name the member, never its value (values may be credentials).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth::Model {

class AnswerValue {
public:
    static int32_t ToInt32(const Core::JSONValue& value, std::string_view key);
    static int64_t ToInt64(const Core::JSONValue& value, std::string_view key);
    static std::string ToText(const Core::JSONValue& value, std::string_view key);
    static bool ToBoolean(const Core::JSONValue& value, std::string_view key);
    // Text in the invariant forms Base::DateTime::TryParse reads.
    static Base::DateTime ToDateTime(const Core::JSONValue& value, std::string_view key);

    // The member itself; a null object (an answer with no body object) or
    // a missing member throws.
    static const Core::JSONValue& Required(const Core::JSONObject* object, std::string_view key);
    static const Core::JSONObject& RequiredObject(const Core::JSONObject* object, std::string_view key);
    static const Core::JSONArray& RequiredList(const Core::JSONObject* object, std::string_view key);
    // An entry of a list that must be an object.
    static const Core::JSONObject& ObjectEntry(const Core::JSONValue& entry, std::string_view listKey);

    // Runs `read`; a value that cannot be converted at all is logged and
    // answers false. Every other error goes on to the caller.
    static bool ReadConvertible(const std::function<void()>& read);

    // The JSON text of a value for an error line, credentials masked.
    static std::string MaskedText(const Core::JSONValue& value);
};

}  // namespace Corvane::Zephron::Services::Auth::Model
