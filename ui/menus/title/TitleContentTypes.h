#pragma once
// Registers the title screens, the menu background, the logo and the white
// filler for content.

namespace Vitrel::UI {

void RegisterTitleContentTypes();

}  // namespace Vitrel::UI
