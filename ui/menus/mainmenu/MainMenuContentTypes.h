#pragma once
// Registers the main menu and its user-name field for content.

namespace Vitrel::UI {

void RegisterMainMenuContentTypes();

}  // namespace Vitrel::UI
