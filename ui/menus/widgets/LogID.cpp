/*
 * Hands out log category ids, creating three of them on demand and forwarding the UI one to the
 * screen framework, so that no second UI category is made.
 */
#include "ui/menus/widgets/LogID.h"

#include "core/ConsoleLogConfig.h"
#include "core/Log.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel {

namespace {

using Corvane::Core::ColourEnum;

int Create(const char* name, ColourEnum colour) {
    return Corvane::Core::LogCategories::CreateCategory(name, colour, Corvane::Core::LogLevel::NoVerbose);
}

}  // namespace

int LogID::UI() { return Vitrel::UI::LogID::UI(); }

int LogID::InputSystem() {
    // A function-local static is initialised once, even with concurrent first calls, so later
    // calls return the same id.
    static const int id = Create("InputSystem", ColourEnum::Green);
    return id;
}

int LogID::Leaderboards() {
    static const int id = Create("Leaderboards", ColourEnum::Blue);
    return id;
}

int LogID::Gameplay() {
    static const int id = Create("Gameplay", ColourEnum::Red);
    return id;
}

}  // namespace Vitrel
