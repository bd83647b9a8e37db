/*
 * Registers the log category on the first call and returns the same id afterwards.
 */
#include "platform/analytics/LogID.h"

#include "core/Log.h"

namespace Corvane::Analytics {

int LogID::ANALYTICS() {
    static const int id = Core::LogCategories::CreateCategory("Analytics", Core::LogColour{1.0f, 0.6f, 0.0f, 1.0f});
    return id;
}

}  // namespace Corvane::Analytics
