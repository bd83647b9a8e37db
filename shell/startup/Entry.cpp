/*
 * Enter destroys the whole scene object, and this component with it.
 */
#include "shell/startup/Entry.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel {

void Entry::Enter() { Engine::Object::Destroy(gameObject()); }

}  // namespace Vitrel
