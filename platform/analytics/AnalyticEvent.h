#pragma once
// One analytics event: a name and typed parameters. Whoever builds it owns
// it; nothing keeps it after sending. Setting a parameter that is already
// there replaces its value; order of insertion carries no meaning.
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/DateTime.h"

namespace Corvane::Analytics {

// An enumeration's value: its number and, when the enumeration offers one
// through an `AnalyticsName(E)` overload, its member name.
struct EnumValue {
    int64_t Number = 0;
    std::string Name;
    bool operator==(const EnumValue&) const = default;
};

class AnalyticEvent {
public:
    // monostate is a null value handed to the generic Add.
    using Value = std::variant<int32_t, int64_t, float, double, std::string, bool, EnumValue, Base::DateTime, std::monostate>;

    AnalyticEvent(std::string name, bool includeCommonSegmentation)
        : Name(std::move(name)), IncludeCommonSegmentation(includeCommonSegmentation) {}

    // An empty value is refused with an error line naming the parameter.
    AnalyticEvent& AddString(const std::string& name, const std::string& value);
    AnalyticEvent& AddInt(const std::string& name, int32_t value);
    AnalyticEvent& AddFloat(const std::string& name, float value);
    AnalyticEvent& AddDouble(const std::string& name, double value);

    // Any scalar kind. An empty string is refused with an error line; every
    // other value is kept with its own kind.
    template <typename T>
    AnalyticEvent& Add(const std::string& name, const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            Attributes[name] = std::monostate{};
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            const std::string_view text = ToView(value);
            if (text.empty()) {
                RefuseEmpty(name);
                return *this;
            }
            Attributes[name] = std::string(text);
        } else if constexpr (std::is_enum_v<T>) {
            EnumValue e{static_cast<int64_t>(value), {}};
            if constexpr (requires { AnalyticsName(value); }) e.Name = std::string(AnalyticsName(value));
            Attributes[name] = std::move(e);
        } else {
            Attributes[name] = Value(value);
        }
        return *this;
    }

    // Hands the event to every configured provider (Analytics::Send).
    void Send();

    std::string Name;
    std::map<std::string, Value> Attributes;
    bool IncludeCommonSegmentation = false;

private:
    template <typename S>
    static std::string_view ToView(const S& value) {
        if constexpr (std::is_pointer_v<S>) {
            return value ? std::string_view(value) : std::string_view();
        } else {
            return std::string_view(value);
        }
    }
    static void RefuseEmpty(const std::string& name);
};

}  // namespace Corvane::Analytics
