#pragma once
// Each player's gameplay input as play reads it: the services' input
// contracts.
#include "shell/startup/IGameplayInput.h"
#include "shell/startup/IInputManager.h"

namespace Vitrel::Gameplay {

using Vitrel::IGameplayInput;
using Vitrel::IInputProvider;

}  // namespace Vitrel::Gameplay
