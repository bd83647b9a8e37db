#pragma once
// Registers the menu item and screen content assets with content, once at
// start-up, after the screen stack's own types.
namespace Vitrel::UI {

void RegisterScreensDataContentTypes();

}  // namespace Vitrel::UI
