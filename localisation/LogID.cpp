/*
 * Creates the log category on the first call and returns the same id afterwards.
 */
#include "localisation/LogID.h"

#include "core/Log.h"

namespace Corvane::Localisation {

int LogID::LOCALISATION() {
    static const int id =
        Core::LogCategories::CreateCategory("Localisation", Core::LogColour{0.6901961f, 0.854902f, 1.0f, 1.0f});
    return id;
}

}  // namespace Corvane::Localisation
