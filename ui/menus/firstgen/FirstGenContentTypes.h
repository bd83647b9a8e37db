#pragma once
// Registers the first-generation menu screens with content, once at start-up.
namespace Vitrel::UI {

void RegisterFirstGenContentTypes();

}  // namespace Vitrel::UI
