#pragma once
// Registers the navigation actions with content, once at start-up, after
// the screen stack's own types.
namespace Vitrel::UI::Actions {

void RegisterNavigationActionsContentTypes();

}  // namespace Vitrel::UI::Actions
