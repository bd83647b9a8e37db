#pragma once
// One analytics event: a name and typed parameters. Whoever builds it owns
// it; nothing keeps it after sending. Setting a parameter that is already
// there replaces its value.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Corvane::Analytics {

class AnalyticEvent {
public:
    using Value = std::variant<int32_t, int64_t, float, double, std::string>;

    AnalyticEvent(std::string name, bool includeCommonSegmentation)
        : Name(std::move(name)), IncludeCommonSegmentation(includeCommonSegmentation) {}

    // An empty value is refused with an error line naming the parameter.
    AnalyticEvent& AddString(const std::string& name, const std::string& value);

    std::string Name;
    std::map<std::string, Value> Attributes;
    bool IncludeCommonSegmentation = false;
};

}  // namespace Corvane::Analytics
