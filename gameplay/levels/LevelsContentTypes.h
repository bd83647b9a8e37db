#pragma once

namespace Vitrel::Gameplay {

// Registers the world and level scene components (and the effects and
// entity types their templates carry) and the achievements list; safe to
// call more than once.
void RegisterLevelsContentTypes();

}  // namespace Vitrel::Gameplay
