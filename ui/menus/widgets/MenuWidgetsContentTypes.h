#pragma once
// Registers the small menu components (scaler, depth override, button
// picture sets, and the selection and input helpers), the text and image
// bindings and the right-to-left helpers with content, once at start-up.
namespace Vitrel::UI {

void RegisterMenuWidgetsContentTypes();

}  // namespace Vitrel::UI
