#pragma once
// Registers the authored types of the screen stack's data: the UI data
// root, screen data, the deep-link tree, content and headers, and the enums
// they are written with.

namespace Vitrel::UI {

void RegisterScreenDataContentTypes();

}  // namespace Vitrel::UI
