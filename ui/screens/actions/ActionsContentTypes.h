#pragma once
// Registers the concrete UI actions with content, once at start-up, after
// the screen stack's own types.
namespace Vitrel::UI::Actions {

void RegisterActionsContentTypes();

}  // namespace Vitrel::UI::Actions
