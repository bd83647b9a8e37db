#pragma once
// Registers the results screen and its notice cards and bonus popup for content.

namespace Vitrel::UI {

void RegisterResultsContentTypes();

}  // namespace Vitrel::UI
