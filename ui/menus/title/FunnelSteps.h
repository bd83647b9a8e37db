#pragma once
// The new-player funnel steps the menus send.
#include "shell/platform/AnalyticsUtils.h"

namespace Vitrel::UI::FunnelSteps {

inline const FunnelEvent VitrelLogoScreen{1, "Vitrel logo screen"};
inline const FunnelEvent MainMenu{2, "Main menu"};

}  // namespace Vitrel::UI::FunnelSteps
