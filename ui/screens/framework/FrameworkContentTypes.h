#pragma once
// The authored types of the screen stack: actions base and context, icons
// and the two canvas components, and the screen data (ScreenDataContentTypes.h).
namespace Vitrel::UI {

void RegisterFrameworkContentTypes();

}  // namespace Vitrel::UI
