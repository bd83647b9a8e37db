#pragma once
// Registers the play HUD's authored types: the canvas and its level label,
// the first-generation banner, popup and game-over displays, and the level
// label and power-up display actions.
namespace Vitrel::UI {

void RegisterHUDContentTypes();

}  // namespace Vitrel::UI
