/*
 * Creates the screen log category on the first call and returns the same id afterwards.
 */
#include "ui/screens/framework/LogID.h"

#include "core/ConsoleLogConfig.h"
#include "core/Log.h"

namespace Vitrel::UI {

int LogID::UI() {
    static const int id =
        Corvane::Core::LogCategories::CreateCategory("UI", Corvane::Core::ColourEnum::Yellow, Corvane::Core::LogLevel::NoVerbose);
    return id;
}

}  // namespace Vitrel::UI
