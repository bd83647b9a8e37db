/*
 * Provides the epoch conversions and a recursive printer for answer trees. LogResponse handles
 * objects and LogResponseList arrays; both hand their values to LogValue, which calls back into
 * them for nested ones, all appending to one string that the outermost call logs.
 */
#include "backend/Helpers.h"

#include "backend/CredentialMask.h"
#include "backend/ZephronLogID.h"
#include "core/Log.h"

namespace Corvane::Zephron {

namespace {
// Null becomes empty text; containers do too, but LogValue branches them off first.
std::string ScalarText(const Core::JSONValue& value) {
    switch (value.Type()) {
        case Core::JSONType::Null: return std::string();
        case Core::JSONType::Bool: return value.AsBool() ? "True" : "False";
        case Core::JSONType::Integer: return std::to_string(value.AsInteger());
        case Core::JSONType::Double: return Base::FormatArg(value.AsDouble()).ToString();
        case Core::JSONType::String: return value.AsString();
        default: return std::string();
    }
}
}  // namespace

Base::DateTime Helpers::EpochTimeStamp() { return Base::DateTime(1970, 1, 1, 0, 0, 0, 0, Base::DateTimeKind::Utc); }

// Counts in seconds: 86400 gives 1970-01-02 00:00 UTC.
Base::DateTime Helpers::EpochTimeToUTCTime(int64_t epochTime) {
    return EpochTimeStamp().AddSeconds(static_cast<double>(epochTime));
}

// A null builder marks the outermost call, which alone writes to the log. {"a": 1} at level 0
// becomes "{", a tab with "a: 1", then "}".
void Helpers::LogResponse(const Core::JSONObject* responseData, int indentLevel, std::string* builder) {
    if (responseData == nullptr) return;
    std::string own;
    std::string& out = builder != nullptr ? *builder : own;
    // A negative level cast to size_t would ask for a huge string, so it is clamped to 0.
    const std::string indent(static_cast<size_t>(std::max(indentLevel, 0)), '\t');
    out += indent + "{\n";
    for (const auto& [key, value] : *responseData) {
        out += indent + "\t" + key + ": ";
        // Checked before descending, so a whole subtree under such a name is replaced.
        if (RequestManager::CredentialMask::IsCredentialName(key)) {
            out += std::string(RequestManager::CredentialMask::Mask) + "\n";
            continue;
        }
        LogValue(value, indentLevel, out, value.IsArray() || value.IsObject());
    }
    out += indent + "}\n";
    if (builder == nullptr) {
        own.pop_back();  // the log line ends itself
        // The text is passed as an argument because its own braces would clash with format
        // placeholders.
        Core::Log::Info(LogID::ZEPHRON(), "{0}", own);
    }
}

void Helpers::LogValue(const Core::JSONValue& value, int indentLevel, std::string& builder, bool injectNewLine) {
    if (injectNewLine) builder += "\n";
    if (value.IsObject()) {
        LogResponse(&value.AsObject(), indentLevel + 1, &builder);
    } else if (value.IsArray()) {
        LogResponseList(value.AsArray(), indentLevel + 1, builder);
    } else {
        builder += ScalarText(value) + "\n";
    }
}

void Helpers::LogResponseList(const Core::JSONArray& data, int indentLevel, std::string& builder) {
    const std::string indent(static_cast<size_t>(std::max(indentLevel, 0)), '\t');
    builder += indent + "{\n";
    // No newline is injected, since each element already starts on a fresh line.
    for (const Core::JSONValue& element : data) LogValue(element, indentLevel, builder, false);
    builder += indent + "}\n";
}

}  // namespace Corvane::Zephron
