#pragma once

namespace Vitrel::Gameplay {

// Registers the effect components, world and wall visuals and the
// cinematics; safe to call more than once.
void RegisterEffectsContentTypes();

}  // namespace Vitrel::Gameplay
