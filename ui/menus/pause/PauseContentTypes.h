#pragma once
// The authored type of the pause menu.
namespace Vitrel::UI {
void RegisterPauseContentTypes();
}  // namespace Vitrel::UI
