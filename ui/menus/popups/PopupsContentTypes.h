#pragma once
// The authored types of the popups and dialogs.
namespace Vitrel::UI {
void RegisterPopupsContentTypes();
}  // namespace Vitrel::UI
