#pragma once
// Registers the text and image bindings, the right-to-left helpers and the
// style types with content; called by RegisterMenuWidgetsContentTypes.
namespace Vitrel::UI {

void RegisterTextBindingsContentTypes();

}  // namespace Vitrel::UI
