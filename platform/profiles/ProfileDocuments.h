#pragma once
// The per-profile state a profile manager reaches outside the start-up: the
// loaded documents read again after a merge, and the singletons that a
// profile restart destroys so the new start-up makes them afresh.
#include "shell/startup/Services.h"

namespace Vitrel {

// Reloads the gameplay progression's and the tutorial's documents and has
// the tutorial manager bring its state into line.
void ReloadProfileDocuments(Services& services);
// Destroys the objects of the tutorial manager and the tutorial view
// controller, when they exist.
void DestroyTutorialObjects();

}  // namespace Vitrel
