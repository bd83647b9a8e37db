#pragma once
// Registers the common menu screen, its list and row templates with
// content, once.
namespace Vitrel::UI {

void RegisterOptionsContentTypes();

}  // namespace Vitrel::UI
