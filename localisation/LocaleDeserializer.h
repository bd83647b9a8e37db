#pragma once
// Readers of the locale layer's key tables. The one mode reads one JSON
// text asset per language, "Locales/" + the language's name, holding an
// object of key to text.
//
//   auto reader = LocaleDeserializer::Create(DeserializeMode::SeparatedJsons);
//   reader->Deserialize(Language::Fr);
//   localizer.UpdateTranslations(Language::Fr, reader->Locales(), true);
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "localisation/Language.h"

namespace Mirel::Localization {

enum class DeserializeMode : int32_t { SeparatedJsons = 0 };
std::string ToString(DeserializeMode mode);

class IDeserializer {
public:
    using Table = std::map<std::string, std::string>;

    virtual ~IDeserializer() = default;
    virtual void Deserialize(Language language) = 0;
    // The last table read (a fresh one per Deserialize, so a table handed
    // to a localizer is not changed by the next read).
    virtual const std::shared_ptr<Table>& Locales() const = 0;
};

class LocaleDeserializer {
public:
    class SeparatedJsonsDeserializer final : public IDeserializer {
    public:
        static constexpr const char* _localesPath = "Locales/";

        // A missing table falls back to the default language's; when that
        // is missing too, or a table does not read, the table is empty and
        // an error is logged.
        void Deserialize(Language language) override;
        const std::shared_ptr<Table>& Locales() const override { return m_locales; }
        // The JSON text of a table.
        static std::string Serialize(const Table& locales);

    private:
        std::shared_ptr<Table> m_locales = std::make_shared<Table>();
    };

    // Throws ArgumentException "unhandled mode {0}" for any other mode.
    static std::unique_ptr<IDeserializer> Create(DeserializeMode mode);
};

}  // namespace Mirel::Localization
