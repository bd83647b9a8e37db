/*
 * Resets the C and C++ global locales; streams already constructed keep theirs.
 */
#include "core/Application.h"

#include <clocale>
#include <locale>

namespace Corvane::Core {

void Application::UseInvariantCulture() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

}  // namespace Corvane::Core
