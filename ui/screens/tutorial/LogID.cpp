/*
 * Creates the category on the first call and returns the same id from then on; the local static is
 * initialised once even under concurrent calls.
 */
#include "ui/screens/tutorial/LogID.h"

#include "core/ConsoleLogConfig.h"
#include "core/Log.h"

namespace Corvane::Tutorial {

int LogID::Utils() {
    static const int id = Core::LogCategories::CreateCategory(
        "Utils", Core::LogColour{219.0f / 255.0f, 99.0f / 255.0f, 195.0f / 255.0f, 1.0f}, Core::LogLevel::NoVerbose);
    return id;
}

}  // namespace Corvane::Tutorial
