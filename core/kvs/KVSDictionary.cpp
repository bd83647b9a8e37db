/*
 * Lists and removes keys and answers for the modified state, which joins this dictionary's own
 * flag with those of the containers nested in its entries.
 */
#include "core/kvs/KVSDictionary.h"

namespace Corvane::Core::KVS::Data {

std::vector<std::string> KVSDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Values.size());
    Values.ForEach([&keys](std::string_view key, const auto&) { keys.emplace_back(key); });
    return keys;
}

void KVSDictionary::RemoveKey(std::string_view key) {
    if (Values.Erase(key)) m_hasModifications = true;
}

void KVSDictionary::Clear() {
    if (Values.empty()) return;
    Values.Clear();
    m_hasModifications = true;
    // An empty table has nothing nested, so the walks can be skipped again.
    m_mayHoldContainers = false;
}

bool KVSDictionary::IsModified() const {
    if (m_hasModifications) return true;
    if (!m_mayHoldContainers) return false;
    bool modified = false;
    Values.ForEach([&modified](std::string_view, const auto& value) {
        // ForEach cannot stop early, so after the first change found the remaining entries are
        // passed over without descending into them.
        if (const auto* tracked = AsTracked(value.get()); !modified && tracked) modified = tracked->IsModified();
    });
    return modified;
}

void KVSDictionary::SetIsModified(bool value) {
    m_hasModifications = value;
    if (!m_mayHoldContainers) return;
    Values.ForEach([value](std::string_view, const auto& element) {
        if (auto* tracked = AsTracked(element.get())) tracked->SetIsModified(value);
    });
}

}  // namespace Corvane::Core::KVS::Data
