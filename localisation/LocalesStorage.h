#pragma once
// One language's key table of the locale layer and its lookups. A text may
// name other entries in square brackets ("[KEY]"), which are replaced by
// their texts, and may take composite-format arguments ("{0}"), which are
// filled in only when every distinct placeholder has an argument.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"

namespace Mirel::Localization {

class LocalesStorage {
public:
    using Table = std::map<std::string, std::string>;

    // Nested substitutions stop here: a bracketed name this deep is left as
    // its bare name, so a text that names itself ends instead of recursing.
    static constexpr int MaxSubstitutionDepth = 8;

    // Reads and merges into `translationData` itself (not a copy); none is
    // an empty table.
    explicit LocalesStorage(std::shared_ptr<Table> translationData);
    ~LocalesStorage();
    LocalesStorage(const LocalesStorage&) = delete;
    LocalesStorage& operator=(const LocalesStorage&) = delete;

    bool ContainsKey(const std::string& id) const;
    // Adds the pairs whose keys are new; present keys keep their text.
    void AddTranslationData(const Table& data);
    // The text of `id` with its substitutions made and, when it has enough
    // arguments, formatted; `id` itself when it has no text. A text that
    // does not format is logged and answered unformatted.
    std::string TryGet(const std::string& id, const std::vector<Base::FormatArg>& args = {}) const;

    const std::shared_ptr<Table>& TranslationData() const { return _translationData; }

private:
    struct Patterns;

    std::string Resolve(const std::string& id, int depth) const;
    std::string Substitute(const std::string& text, int depth) const;
    size_t DistinctPlaceholders(const std::string& text) const;

    std::shared_ptr<Table> _translationData;
    std::unique_ptr<Patterns> m_patterns;
};

}  // namespace Mirel::Localization
