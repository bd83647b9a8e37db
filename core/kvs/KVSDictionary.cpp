#include "core/kvs/KVSDictionary.h"

namespace Corvane::Core::KVS::Data {

std::vector<std::string> KVSDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Values.size());
    for (const auto& entry : Values) keys.emplace_back(entry.key);
    return keys;
}

void KVSDictionary::RemoveKey(std::string_view key) {
    const auto it = Values.find(key);
    if (it == Values.end()) return;
    Values.erase(it);
    m_hasModifications = true;
}

void KVSDictionary::Clear() {
    if (Values.empty()) return;
    Values.clear();
    m_hasModifications = true;
    m_mayHoldContainers = false;
}

bool KVSDictionary::IsModified() const {
    if (m_hasModifications) return true;
    if (!m_mayHoldContainers) return false;
    for (const auto& entry : Values) {
        if (const auto* tracked = AsTracked(entry.value.get()); tracked && tracked->IsModified()) return true;
    }
    return false;
}

void KVSDictionary::SetIsModified(bool value) {
    m_hasModifications = value;
    if (!m_mayHoldContainers) return;
    for (const auto& entry : Values) {
        if (auto* tracked = AsTracked(entry.value.get())) tracked->SetIsModified(value);
    }
}

}  // namespace Corvane::Core::KVS::Data
