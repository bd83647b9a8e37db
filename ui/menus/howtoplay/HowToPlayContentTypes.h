#pragma once
// Registers the how-to-play screen, its carousel, pages and page records.
namespace Vitrel::UI {

void RegisterHowToPlayContentTypes();

}  // namespace Vitrel::UI
