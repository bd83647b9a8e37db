#pragma once
// Registers the first-generation menu scrollers with content, once at start-up.
namespace Vitrel::UI {

void RegisterScrollersContentTypes();

}  // namespace Vitrel::UI
