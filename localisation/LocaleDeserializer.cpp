/*
 * Loads a language's JSON text asset into a fresh key table, turning to the default language's
 * asset when the first is absent, and writes a table back out as JSON. Create chooses the reader
 * for a mode; callers then run Deserialize before they take the table from Locales, which is empty
 * until then.
 */
#include "localisation/LocaleDeserializer.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/json/JSON.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/runtime/Debug.h"
#include "localisation/Localizer.h"

namespace Mirel::Localization {

// A value outside the enum comes out as its number, so Create's message for 5 reads "unhandled
// mode 5".
std::string ToString(DeserializeMode mode) {
    if (mode == DeserializeMode::SeparatedJsons) return "SeparatedJsons";
    return std::to_string(static_cast<int32_t>(mode));
}

std::unique_ptr<IDeserializer> LocaleDeserializer::Create(DeserializeMode mode) {
    if (mode == DeserializeMode::SeparatedJsons) return std::make_unique<SeparatedJsonsDeserializer>();
    throw Base::ArgumentException(Base::Format("unhandled mode {0}", ToString(mode)));
}

void LocaleDeserializer::SeparatedJsonsDeserializer::Deserialize(Language language) {
    const std::string path = _localesPath + ToString(language);
    auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) {
        Engine::Debug::LogError("No locale at path: " + path + ".\nDefine default " +
                                ToString(Localizer::DefaultLanguage));
        const std::string fallback = _localesPath + ToString(Localizer::DefaultLanguage);
        // When the default language itself was asked for, both paths are equal and a second load
        // would only repeat the failure.
        if (fallback != path) asset = Engine::Resources::Load<Engine::TextAsset>(fallback);
        if (!asset) Engine::Debug::LogError("No default locale at path: " + fallback + ". The table is empty");
    }
    auto table = std::make_shared<Table>();
    if (asset) {
        const Corvane::Core::JSONValue root = Corvane::Core::JSON::Deserialise(asset->text());
        if (!root.IsObject()) {
            Engine::Debug::LogError("The locale table for " + ToString(language) +
                                    " is not a JSON object. The table is empty");
        } else {
            // Members that are not strings are skipped without a log; the rest of the table still
            // loads.
            for (const auto& [key, value] : root.AsObject())
                if (value.IsString()) (*table)[key] = value.AsString();
        }
    }
    // Replaced only at the end, so an exception while parsing leaves the previous table in place.
    m_locales = std::move(table);
}

std::string LocaleDeserializer::SeparatedJsonsDeserializer::Serialize(const Table& locales) {
    Corvane::Core::JSONObject object;
    for (const auto& [key, text] : locales) object.Set(key, text);
    return Corvane::Core::JSON::Serialise(Corvane::Core::JSONValue(std::move(object)));
}

}  // namespace Mirel::Localization
