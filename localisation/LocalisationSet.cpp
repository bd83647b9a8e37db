/*
 * Copies one language's table from the manifest into a map keyed by string id, then answers
 * lookups from that map alone. Both loads check the manifest and the language before they fetch,
 * and reach Fill only with a table in hand, so an early return leaves the earlier strings in
 * place. Formatted lookups go through the plain one first.
 */
#include "localisation/LocalisationSet.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "core/StringUtils.h"
#include "localisation/LogID.h"

namespace Corvane::Localisation {

int LocalisationSet::CompareTo(const LocalisationSet& other) const {
    const int mine = SortingOrder();
    const int theirs = other.SortingOrder();
    // The signs are reversed so that an ascending sort puts high orders first: with mine 1 and
    // theirs 5 the result is 1, which places this set after the other.
    return mine < theirs ? 1 : (mine > theirs ? -1 : 0);
}

std::string LocalisationSet::ManifestName() const { return m_manifest ? m_manifest->name() : std::string(); }

bool LocalisationSet::Load(const std::string& language) {
    const int category = LogID::LOCALISATION();
    if (!m_manifest) {
        Core::Log::Error(category, "Manifest is null, cannot load localisation");
        return false;
    }
    // Only the base manifest has a Load that returns its table at once, so a manifest of another
    // type is refused here and has to go through LoadAsync.
    auto* base = dynamic_cast<LocalisationBaseManifest*>(m_manifest.get());
    if (!base) {
        Core::Log::Warning(category, "Cannot load streaming resource with blocking call : {0} for {1}", language,
                           ManifestName());
        return false;
    }
    if (!m_manifest->Supports(language)) return false;
    std::shared_ptr<Definitions::StringTableData> table = base->Load(language);
    if (!table) {
        Core::Log::Warning(category, "Unable to load language resource : {0} for {1}", language, ManifestName());
        return false;
    }
    Fill(*table);
    // Fill has copied the entries, so the manifest's reference can go without touching the strings
    // held here.
    m_manifest->Unload();
    return true;
}

Base::Task<bool> LocalisationSet::LoadAsync(std::string language) {
    const int category = LogID::LOCALISATION();
    Core::Log::Verbose(category, "Starting to load {0}", language);
    if (!m_manifest) {
        Core::Log::Warning(category, "Manifest is null");
        co_return false;
    }
    if (language.empty()) {
        Core::Log::Warning(category, "No language specified for manifest : {0}", ManifestName());
        co_return false;
    }
    if (!m_manifest->Supports(language)) {
        Core::Log::Warning(category, "Unable to load language resource : {0} for {1}", language, ManifestName());
        co_return false;
    }
    // Held across the wait, so the manifest outlives its own load.
    std::shared_ptr<LocalisationManifest> manifest = m_manifest;
    co_await manifest->LoadAsync(language);
    // Read only after the wait, since LoadAsync is what fills LoadedData; null here means no table
    // was found, and the old strings stay.
    std::shared_ptr<Definitions::StringTableData> table = manifest->LoadedData();
    if (!table) {
        Core::Log::Warning(category, "Unable to load language resource : {0} for {1}", language, ManifestName());
        co_return false;
    }
    Fill(*table);
    manifest->Unload();
    co_return true;
}

void LocalisationSet::Fill(const Definitions::StringTableData& table) {
    if (m_stringTable) {
        // A reload empties the map but keeps the optional engaged, so StringsLoaded stays true
        // from the first fill onwards.
        m_stringTable->clear();
    } else {
        m_stringTable.emplace();
        m_stringTable->reserve(table.Strings.size());
    }
    for (const StringTableEntry& entry : table.Strings) {
        // An authored duplicate keeps its first value; the load goes on.
        if (!m_stringTable->try_emplace(entry.Key, entry).second)
            Core::Log::Error(LogID::LOCALISATION(), "Key {0} already in localisation dict", entry.Key);
    }
}

bool LocalisationSet::TryTranslate(std::string_view id, std::string& text) const {
    text.clear();
    if (!m_stringTable || id.empty()) return false;
    // The map is keyed by std::string and has no lookup by view, so the id is copied for the
    // search.
    auto it = m_stringTable->find(std::string(id));
    if (it == m_stringTable->end()) return false;
    text = it->second.Value;
    return true;
}

bool LocalisationSet::TryTranslateWithParameter(std::string_view id, std::string& text,
                                                std::optional<std::span<const Base::FormatArg>> parameters) const {
    // The raw text is kept apart from the output so that it is still there to return and to log if
    // formatting throws.
    std::string value;
    if (!TryTranslate(id, value)) {
        text.clear();
        return false;
    }
    try {
        // An absent list is formatted as an empty one; the difference shows only in the warning
        // below.
        text = Core::StringUtils::Format(value, parameters.value_or(std::span<const Base::FormatArg>()));
    } catch (const Base::FormatException& e) {
        text = value;
        if (parameters) {
            Core::Log::Warning(LogID::LOCALISATION(),
                               "Exception while formatting string id: {0}, format string: {1}, parameters: {2}. E: {3}",
                               id, value, static_cast<int>(parameters->size()), e.what());
        } else {
            Core::Log::Warning(LogID::LOCALISATION(),
                               "Exception while formatting string id: {0}, format string: {1}, parameters: null. E: {2}",
                               id, value, e.what());
        }
    }
    return true;
}

void LocalisationSet::GetSupportedLanguages(std::vector<std::string>& languages) const {
    if (!m_manifest) return;
    // The list is shared between calls, so sets can be merged one by one: {english, german} plus a
    // manifest with {german, french} gives {english, german, french}.
    for (const std::string& language : m_manifest->m_supportedLanguages)
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
}

}  // namespace Corvane::Localisation
