#pragma once
// How the leaderboard models read a row of an answer. Looser than Helpers,
// on purpose: a text holding a number is a number, and any value reads as
// text. A value of a kind with no conversion at all (an object where a
// number belongs) raises ModelConversionError, which makes that one model
// null; a text that holds no number, a number out of range or a missing
// required key raise the ordinary exceptions and fail the whole call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Leaderboard {

class ModelConversionError : public Base::InvalidCastException {
public:
    using Base::InvalidCastException::InvalidCastException;
};

class ModelReader {
public:
    explicit ModelReader(const Core::JSONObject& data) : m_data(data) {}

    // Required keys: a missing one raises KeyNotFoundException.
    int32_t Int32(std::string_view key) const;
    int64_t Int64(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    // Optional keys: none when absent; a present key always gives a value.
    std::optional<int32_t> OptionalInt32(std::string_view key) const;
    std::optional<std::string> OptionalText(std::string_view key) const;
    std::optional<Base::DateTime> OptionalDateTime(std::string_view key) const;

    static int64_t ToInt64(const Core::JSONValue& value, std::string_view key, int64_t min, int64_t max);
    static bool ToBool(const Core::JSONValue& value, std::string_view key);
    static std::string ToText(const Core::JSONValue& value);
    static Base::DateTime ToDateTime(const Core::JSONValue& value, std::string_view key);

private:
    const Core::JSONValue& Required(std::string_view key) const;

    const Core::JSONObject& m_data;
};

}  // namespace Corvane::Zephron::Services::Leaderboard
