#include "core/Application.h"

#include <clocale>
#include <locale>

namespace Corvane::Core {

void Application::UseInvariantCulture() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

namespace {
// Before main(): every thread then starts from the classic locale.
const bool s_invariant = (Application::UseInvariantCulture(), true);
}  // namespace

}  // namespace Corvane::Core
