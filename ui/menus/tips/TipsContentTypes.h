#pragma once
// Registers the tips asset and the tip component with content, once at start-up.
namespace Vitrel::UI {

void RegisterTipsContentTypes();

}  // namespace Vitrel::UI
