#pragma once
// Registers the widget components (buttons, toggles, their visuals and the
// safe-area roots) with content, once at start-up.
namespace Corvane::UI {

void RegisterWidgetsContentTypes();

}  // namespace Corvane::UI
