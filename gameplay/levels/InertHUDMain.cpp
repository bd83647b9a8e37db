/*
 * Registers the inert HUD's content type under its fixed string name.
 */
#include "gameplay/levels/InertHUDMain.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI {

void InertHUDMain::RegisterContentType() { Engine::ContentType<InertHUDMain>("Vitrel.UI.InertHUDMain"); }

}  // namespace Vitrel::UI
