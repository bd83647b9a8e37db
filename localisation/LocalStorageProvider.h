#pragma once
// Values kept in the stored settings as serialised text, one per name.
//
//   LocalStorageProvider storage(serializer);
//   storage.SaveData(Language::Fr, "locale_key");      // "\"Fr\""
//   Language language = storage.LoadData<Language>("locale_key");
//
// A type is stored through ToStoredValue / FromStoredValue overloads found
// beside it (strings, integers and booleans here; Language in Language.h's
// namespace, below). LoadData answers the type's default value when nothing
// is stored or the text does not read as that type.
#include <cstdint>
#include <optional>
#include <string>

#include "core/json/JSONValue.h"
#include "localisation/ISerializer.h"
#include "localisation/Language.h"

namespace Mirel::Common {

inline Corvane::Core::JSONValue ToStoredValue(const std::string& value) { return value; }
inline Corvane::Core::JSONValue ToStoredValue(int32_t value) { return value; }
inline Corvane::Core::JSONValue ToStoredValue(bool value) { return value; }
std::optional<std::string> FromStoredValue(const Corvane::Core::JSONValue& value, const std::string*);
std::optional<int32_t> FromStoredValue(const Corvane::Core::JSONValue& value, const int32_t*);
std::optional<bool> FromStoredValue(const Corvane::Core::JSONValue& value, const bool*);

class LocalStorageProvider {
public:
    // The serializer must outlive the provider.
    explicit LocalStorageProvider(const ISerializer& serializer) : _serializer(&serializer) {}

    template <typename T>
    void SaveData(const T& data, const std::string& name) const {
        SaveText(_serializer->Serialize(ToStoredValue(data)), name);
    }

    template <typename T>
    T LoadData(const std::string& name) const {
        const std::string text = LoadText(name);
        if (text.empty()) return T{};
        std::optional<T> value = FromStoredValue(_serializer->Deserialize(text), static_cast<const T*>(nullptr));
        return value ? *value : T{};
    }

private:
    static void SaveText(const std::string& text, const std::string& name);
    static std::string LoadText(const std::string& name);

    const ISerializer* _serializer;
};

}  // namespace Mirel::Common

namespace Mirel::Localization {

// A language is stored as its member name, a JSON string.
inline Corvane::Core::JSONValue ToStoredValue(Language language) { return ToString(language); }
std::optional<Language> FromStoredValue(const Corvane::Core::JSONValue& value, const Language*);

}  // namespace Mirel::Localization
