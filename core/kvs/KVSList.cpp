/*
 * Tracks changes in a list by walking its elements, with AsTracked picking out the nested lists
 * and dictionaries that carry flags of their own.
 */
#include "core/kvs/KVSList.h"

#include "core/kvs/KVSDictionary.h"

namespace Corvane::Core::KVS::Data {

// The kind number stands in for a runtime type check, so a class reporting Dictionary or List must
// really be that class.
IKVSTrackModifications* AsTracked(IKVSValue* value) {
    if (!value) return nullptr;
    switch (static_cast<KVSKind>(value->KindNumber())) {
        case KVSKind::Dictionary: return static_cast<KVSDictionary*>(value);
        case KVSKind::List: return static_cast<KVSList*>(value);
        default: return nullptr;
    }
}

bool KVSList::IsModified() const {
    if (m_hasModifications) return true;
    for (const auto& value : Values) {
        if (const auto* tracked = AsTracked(value.get()); tracked && tracked->IsModified()) return true;
    }
    return false;
}

void KVSList::SetIsModified(bool value) {
    m_hasModifications = value;
    for (const auto& element : Values) {
        if (auto* tracked = AsTracked(element.get())) tracked->SetIsModified(value);
    }
}

}  // namespace Corvane::Core::KVS::Data
