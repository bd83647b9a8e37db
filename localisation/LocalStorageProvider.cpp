/*
 * Turns stored JSON values back into C++ types and moves serialised text to and from PlayerPrefs.
 * LoadData joins the two: text, then JSON value, then the matching FromStoredValue.
 */
#include "localisation/LocalStorageProvider.h"

#include "engine/storage/PlayerPrefs.h"

namespace Mirel::Common {

// The pointer is never read: LoadData passes a null one so that its type picks the overload. A
// value of another JSON kind gives nullopt, which LoadData turns into T{}.
std::optional<std::string> FromStoredValue(const Corvane::Core::JSONValue& value, const std::string*) {
    if (!value.IsString()) return std::nullopt;
    return value.AsString();
}

std::optional<int32_t> FromStoredValue(const Corvane::Core::JSONValue& value, const int32_t*) {
    if (!value.IsInteger()) return std::nullopt;
    return static_cast<int32_t>(value.AsInteger());
}

std::optional<bool> FromStoredValue(const Corvane::Core::JSONValue& value, const bool*) {
    if (!value.IsBool()) return std::nullopt;
    return value.AsBool();
}

void LocalStorageProvider::SaveText(const std::string& text, const std::string& name) {
    Engine::PlayerPrefs::SetString(name, text);
}

std::string LocalStorageProvider::LoadText(const std::string& name) {
    return Engine::PlayerPrefs::GetString(name);
}

}  // namespace Mirel::Common

namespace Mirel::Localization {

// Kept in Language's namespace so that argument-dependent lookup finds it from inside LoadData.
std::optional<Language> FromStoredValue(const Corvane::Core::JSONValue& value, const Language*) {
    if (value.IsString()) return ParseLanguage(value.AsString());
    return std::nullopt;
}

}  // namespace Mirel::Localization
