/*
 * Turns a key into text at the moment of the call, keeping no result, so a later call follows a
 * language change.
 */
#include "localisation/LocalisedValue.h"

#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {

std::string LocalisedValue::ToString() const {
    if (m_key.empty()) return {};
    LocalisationManager* manager = LocalisationManager::Instance();
    if (!manager) return "#" + m_key;  // outside play there are no tables
    // A list that is present but empty still takes the formatting path.
    if (m_values) return manager->TranslateWithParameter(m_key, std::span<const Base::FormatArg>(*m_values));
    return manager->Translate(m_key);
}

}  // namespace Corvane::Localisation
