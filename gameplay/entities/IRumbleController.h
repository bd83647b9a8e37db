#pragma once
// Gamepad rumble as play asks for it: the services' rumble contract.
#include "shell/startup/IRumbleController.h"

namespace Vitrel::Gameplay {

using Vitrel::IRumbleController;
using Vitrel::RumblePattern;

}  // namespace Vitrel::Gameplay
