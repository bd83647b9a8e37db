#pragma once
// One player's menu input: the services' contract.
#include "shell/startup/IUIInput.h"

namespace Vitrel::Input {

using Vitrel::IUIInput;

}  // namespace Vitrel::Input
