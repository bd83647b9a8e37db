/*
 * Describes the localisation types to the engine's content system, pairing each type name with its
 * C++ type and, where it has them, its fields or base. All of it runs inside one call_once, so
 * concurrent callers wait for the first to finish and later calls do nothing.
 */
#include "localisation/LocalisationContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "localisation/LocalisationManifest.h"
#include "localisation/StringTableData.h"
#include "localisation/VitrelLocalisationManager.h"

namespace Corvane::Localisation {

void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<StringTableEntry>("Corvane.Localisation.StringTableEntry")
            .Field("Key", &StringTableEntry::Key)
            .Field("Value", &StringTableEntry::Value);
        Engine::ContentType<Definitions::StringTableData>("Corvane.Localisation.Definitions.StringTableData")
            .Field("Strings", &Definitions::StringTableData::Strings);
        Engine::ContentType<LocalisationManifest>("Corvane.Localisation.LocalisationManifest")
            .Field("m_sortingOrder", &LocalisationManifest::m_sortingOrder)
            .Field("m_supportedLanguages", &LocalisationManifest::m_supportedLanguages);
        // Adds no fields of its own; the link to LocalisationManifest, registered just above, is
        // its whole description.
        Engine::ContentType<LocalisationBaseManifest>("Corvane.Localisation.LocalisationBaseManifest")
            .Base<LocalisationManifest>();
        Engine::ContentType<LocalisationManager>("Corvane.Localisation.LocalisationManager");
        Engine::ContentType<Vitrel::Localisation::VitrelLocalisationManager>(
            "Vitrel.Localisation.VitrelLocalisationManager");
    });
}

}  // namespace Corvane::Localisation
