/*
 * Looks up a record's culture on first use and keeps it, so later calls skip the search.
 */
#include "localisation/LanguageDetails.h"

#include "base/Exceptions.h"
#include "core/Log.h"
#include "localisation/LogID.h"

namespace Corvane::Localisation {

const CultureInfo& LanguageDetails::CultureInfo() const {
    if (!m_cultureInfo) {
        try {
            m_cultureInfo = Localisation::CultureInfo::GetCultureInfo(CultureCode);
        } catch (const Base::ArgumentException&) {
            Core::Log::Error(LogID::LOCALISATION(), "Failed to get culture info for: {0}, falling back to 'en-US'",
                             CultureCode);
            // The fallback is kept too, so an unknown code logs its error once for this record.
            m_cultureInfo = Localisation::CultureInfo::GetCultureInfo("en-US");
        }
    }
    return *m_cultureInfo;
}

}  // namespace Corvane::Localisation
