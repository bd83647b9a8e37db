#pragma once
// Registers the developer overlays, the circular menu prototype and the
// profile-picker placeholders for content.
namespace Vitrel::UI {

void RegisterDebugContentTypes();

}  // namespace Vitrel::UI
