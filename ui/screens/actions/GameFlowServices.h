#pragma once
// What the game-flow actions need beyond the screen stack: the play session
// as its concrete class (the context keeps it behind the start-up's empty
// contract), asked for by name so a missing one is a wiring fault raised to
// the list that runs the action.
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::Gameplay {
class GameplaySessionController;
}

namespace Vitrel::UI::Actions {

Gameplay::GameplaySessionController& RequireSession(const AbstractUIAction& action, const char* actionName);

}  // namespace Vitrel::UI::Actions
