/*
 * Deactivates the object holding the console player's name when the component starts.
 */
#include "shell/platform/InertPlatformMembers.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel {

void XboxUserName::Start() { gameObject()->SetActive(false); }

}  // namespace Vitrel
