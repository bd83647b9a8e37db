#include "core/kvs/KVSDictionary.h"

namespace Corvane::Core::KVS::Data {

std::vector<std::string> KVSDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Values.size());
    for (const auto& [key, value] : Values) keys.push_back(key);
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
}

bool KVSDictionary::IsModified() const {
    if (m_hasModifications) return true;
    for (const auto& [key, value] : Values) {
        if (const auto* tracked = AsTracked(value.get()); tracked && tracked->IsModified()) return true;
    }
    return false;
}

void KVSDictionary::SetIsModified(bool value) {
    m_hasModifications = value;
    for (const auto& [key, element] : Values) {
        if (auto* tracked = AsTracked(element.get())) tracked->SetIsModified(value);
    }
}

}  // namespace Corvane::Core::KVS::Data
