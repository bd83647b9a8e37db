#pragma once
// One source of translated strings: a manifest and the table of the language
// it loaded last. A failed load keeps the previous table, so a set that
// lacks a language goes on answering in the one it had.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Format.h"
#include "base/Task.h"
#include "localisation/LocalisationManifest.h"

namespace Corvane::Localisation {

class LocalisationSet {
public:
    explicit LocalisationSet(std::shared_ptr<LocalisationManifest> manifest) : m_manifest(std::move(manifest)) {}

    const std::shared_ptr<LocalisationManifest>& Manifest() const { return m_manifest; }
    bool StringsLoaded() const { return m_stringTable.has_value(); }
    int SortingOrder() const { return m_manifest ? m_manifest->m_sortingOrder : 0; }
    // 1 when this set sorts after `other` (lower order), -1 before, 0 equal:
    // sorted ascending, higher sorting orders come first.
    int CompareTo(const LocalisationSet& other) const;

    // Blocking load; only base manifests can do it.
    bool Load(const std::string& language);
    // Loads through the manifest; the set must outlive the task.
    Base::Task<bool> LoadAsync(std::string language);

    // False with an empty text when there is no table, the key is empty or
    // the table lacks it.
    bool TryTranslate(std::string_view id, std::string& text) const;
    // As TryTranslate, then composite formatting with `parameters` (none:
    // the caller passed no list). A format that does not fit its parameters
    // is answered unformatted, with a warning.
    bool TryTranslateWithParameter(std::string_view id, std::string& text,
                                   std::optional<std::span<const Base::FormatArg>> parameters) const;

    // Appends each supported key not yet in `languages`, in manifest order.
    void GetSupportedLanguages(std::vector<std::string>& languages) const;

private:
    std::string ManifestName() const;
    void Fill(const Definitions::StringTableData& table);

    std::shared_ptr<LocalisationManifest> m_manifest;
    std::optional<std::unordered_map<std::string, StringTableEntry>> m_stringTable;
};

}  // namespace Corvane::Localisation
