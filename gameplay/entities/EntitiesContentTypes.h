#pragma once

namespace Vitrel::Gameplay {

// Registers the entity model's authored types (entity scene components,
// trails); safe to call more than once.
void RegisterEntitiesContentTypes();

}  // namespace Vitrel::Gameplay
