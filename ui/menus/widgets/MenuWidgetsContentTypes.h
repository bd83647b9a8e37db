#pragma once
// Registers the small menu components (scaler, depth override, button
// picture sets, and the selection and input helpers) with content, once at
// start-up.
namespace Vitrel::UI {

void RegisterMenuWidgetsContentTypes();

}  // namespace Vitrel::UI
