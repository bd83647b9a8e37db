#pragma once

namespace Vitrel::Gameplay {

// Registers the level data's enums and records with the content system.
// Safe to call more than once.
void RegisterDataContentTypes();

}  // namespace Vitrel::Gameplay
