#pragma once

namespace Corvane::UI {

// Registers the editable fields' authored types.
void RegisterInputContentTypes();

}  // namespace Corvane::UI
