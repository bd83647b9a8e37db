#pragma once
// Content names and fields of the world-space HUD and its panels.
namespace Vitrel::UI {

void RegisterFirstGenHUDContentTypes();

}  // namespace Vitrel::UI
