#pragma once
// Reading JSON texts into plain records by member name, for the platform's
// event texts and test parameters. Internal to the SDK layer.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"

namespace Lumora::Games::JsonRecord {

// The text as a JSON object; anything else fails with FormatException.
inline nlohmann::json ReadObject(std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) throw Base::FormatException("The text is not a JSON object.");
    return root;
}

// A text member; empty when it is missing, null or not a text.
inline std::optional<std::string> Text(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace Lumora::Games::JsonRecord
