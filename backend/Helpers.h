#pragma once
// The one way backend services read typed values out of an answer
// dictionary. A missing key, a null or a value of another kind is a failed
// read (false, the default kept); a number outside the requested integer
// type's range raises Base::OverflowException to the caller.
//
//   int32_t code = 0;
//   if (Helpers::TryGetTypedValue(error, "code", code)) ...
//
// Requested types and what each accepts:
//   bool                          a boolean only
//   int16_t, int32_t, int64_t     any number; a double is rounded half to even
//   double, float                 any number
//   uint8_t                       any number, 0 to 255
//   std::optional<int64_t>        an integer only
//   std::string                   a string only
//   const Core::JSONObject*       an object (the stored one, not a copy)
//   const Core::JSONArray*        an array (the stored one, not a copy)
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron {

class Helpers {
public:
    template <typename T>
    static constexpr bool IsNumericOutputType =
        std::is_same_v<T, double> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
        std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint8_t>;

    template <typename T>
    static bool TryGetTypedValue(const Core::JSONObject& dictionary, std::string_view keyValue, T& outValue) {
        return TryGetTypedValue(dictionary, keyValue, T{}, outValue);
    }

    template <typename T>
    static bool TryGetTypedValue(const Core::JSONObject& dictionary, std::string_view keyValue, const T& defaultValue,
                                 T& outValue) {
        if constexpr (IsNumericOutputType<T>) {
            return TryGetNumericValue(dictionary, keyValue, defaultValue, outValue);
        } else {
            outValue = defaultValue;
            const Core::JSONValue* value = dictionary.Find(keyValue);
            if (value == nullptr || value->IsNull()) return false;
            if constexpr (std::is_same_v<T, bool>) {
                if (!value->IsBool()) return false;
                outValue = value->AsBool();
            } else if constexpr (std::is_same_v<T, std::optional<int64_t>>) {
                if (!value->IsInteger()) return false;
                outValue = value->AsInteger();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!value->IsString()) return false;
                outValue = value->AsString();
            } else if constexpr (std::is_same_v<T, const Core::JSONObject*>) {
                if (!value->IsObject()) return false;
                outValue = &value->AsObject();
            } else if constexpr (std::is_same_v<T, const Core::JSONArray*>) {
                if (!value->IsArray()) return false;
                outValue = &value->AsArray();
            } else {
                static_assert(sizeof(T) == 0, "Helpers cannot read this type from an answer");
            }
            return true;
        }
    }

    // A null dictionary is a programming error, not a failed read.
    template <typename T>
    static bool TryGetTypedValue(const Core::JSONObject* dictionary, std::string_view keyValue, T& outValue) {
        if (dictionary == nullptr) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'dictionary')");
        return TryGetTypedValue(*dictionary, keyValue, outValue);
    }

    template <typename T>
        requires IsNumericOutputType<T>
    static bool TryGetNumericValue(const Core::JSONObject& dictionary, std::string_view keyValue, const T& defaultValue,
                                   T& outValue) {
        outValue = defaultValue;
        const Core::JSONValue* value = dictionary.Find(keyValue);
        if (value == nullptr || !value->IsNumber()) return false;
        outValue = value->IsInteger() ? ConvertInteger<T>(value->AsInteger()) : ConvertDouble<T>(value->AsDouble());
        return true;
    }

    // "[0: a, 1: b, ]"; an empty text for no list.
    template <typename T>
    static std::string ListToString(const std::vector<T>* list) {
        if (list == nullptr) return std::string();
        std::string text = "[";
        for (size_t i = 0; i < list->size(); ++i) Base::AppendFormat(text, "{0}: {1}, ", i, ElementText((*list)[i]));
        text += "]";
        return text;
    }

    static Base::DateTime EpochTimeStamp();
    static Base::DateTime EpochTimeToUTCTime(int64_t epochTime);

    // Pretty-prints an answer tree and logs it as one Info line on the
    // "Zephron" category; credential values are masked.
    static void LogResponse(const Core::JSONObject* responseData, int indentLevel = 0, std::string* builder = nullptr);
    static void LogValue(const Core::JSONValue& value, int indentLevel, std::string& builder, bool injectNewLine);
    static void LogResponseList(const Core::JSONArray& data, int indentLevel, std::string& builder);

private:
    template <typename T>
    [[noreturn]] static void Overflow() {
        throw Base::OverflowException(Base::Format("Value was either too large or too small for {0}.", TypeName<T>()));
    }

    template <typename T>
    static const char* TypeName() {
        if constexpr (std::is_same_v<T, int16_t>) return "an Int16";
        else if constexpr (std::is_same_v<T, int32_t>) return "an Int32";
        else if constexpr (std::is_same_v<T, int64_t>) return "an Int64";
        else return "a Byte";
    }

    template <typename T>
    static T ConvertInteger(int64_t value) {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value);
        } else {
            if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                value > static_cast<int64_t>(std::numeric_limits<T>::max()))
                Overflow<T>();
            return static_cast<T>(value);
        }
    }

    template <typename T>
    static T ConvertDouble(double value) {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value);
        } else {
            // Round half to even (the default rounding mode), then check
            // the range; 2^63 itself is already out of range.
            const double rounded = std::nearbyint(value);
            const double low = static_cast<double>(std::numeric_limits<T>::min());
            const double high = std::is_same_v<T, int64_t> ? 9223372036854775808.0
                                                           : static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (!(rounded >= low && rounded < high)) Overflow<T>();
            return static_cast<T>(rounded);
        }
    }

    template <typename T>
    static std::string ElementText(const T& element) {
        if constexpr (requires { element == nullptr; }) {
            if (element == nullptr) return std::string();
            if constexpr (requires { element->ToString(); }) return element->ToString();
            else return Base::FormatArg(*element).ToString();
        } else if constexpr (requires { element.ToString(); }) {
            return element.ToString();
        } else {
            return Base::FormatArg(element).ToString();
        }
    }
};

}  // namespace Corvane::Zephron
