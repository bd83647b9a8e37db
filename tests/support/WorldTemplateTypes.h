#pragma once
// The authored types of the world template's play HUD (its canvas, rich
// text labels and text bindings), for test programs that load the game's
// world template. The program links vitrel_ui_screens_hud.
#include "engine/ui/UIContent.h"
#include "ui/framework/text/UIContentTypes.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"
#include "ui/screens/hud/HUDContentTypes.h"

namespace Vitrel::Tests {

inline void RegisterWorldTemplateTypes() {
    Engine::UI::RegisterUIContent();
    Corvane::UI::RegisterContentTypes();
    Vitrel::UI::RegisterMenuWidgetsContentTypes();
    Vitrel::UI::RegisterHUDContentTypes();
}

}  // namespace Vitrel::Tests
