#pragma once
// Registers the mode carousel, its strip and its cards for content.
namespace Vitrel::UI {

void RegisterModeMenuContentTypes();

}  // namespace Vitrel::UI
