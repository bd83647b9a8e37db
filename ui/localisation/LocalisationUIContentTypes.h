#pragma once

namespace Corvane::UI::Localisation {

// Registers the text bindings, the countdown text and its timer service,
// and the right-to-left layout helpers as authored types. Safe to call more
// than once.
void RegisterContentTypes();

}  // namespace Corvane::UI::Localisation
