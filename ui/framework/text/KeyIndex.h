#pragma once
// Key lookups of the UI's named lists (palette, fonts, styles): key to the
// entry's position. A key that appears twice keeps its first entry; the
// later ones are reported once, when the lookup is built, so a content
// mistake shows up without breaking the first lookup.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

using KeyIndex = std::unordered_map<std::string, size_t>;

template <typename Entry>
void BuildKeyIndex(KeyIndex& index, const std::vector<Entry>& entries, std::string_view listName) {
    index.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!index.emplace(entries[i].Key(), i).second)
            Core::Log::Warning(LogID::UI(), "Duplicate key '{0}' in {1}; the first entry is kept.", entries[i].Key(),
                               std::string(listName));
    }
}

// The entry for `key`, or null.
template <typename Entry>
const Entry* FindByKey(const KeyIndex& index, const std::vector<Entry>& entries, const std::string& key) {
    auto it = index.find(key);
    return it == index.end() || it->second >= entries.size() ? nullptr : &entries[it->second];
}

}  // namespace Corvane::UI
