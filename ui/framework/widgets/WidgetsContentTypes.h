#pragma once
// Registers the widget components (buttons, toggles, their visuals, the
// safe-area roots, the async sprite image, the console and frame counter)
// and the credits data with content, once at start-up.
namespace Corvane::UI {

void RegisterWidgetsContentTypes();

}  // namespace Corvane::UI
