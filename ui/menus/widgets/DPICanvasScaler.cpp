/*
 * Derives the canvas scale from the screen's DPI and height, shrinking it on screens that are
 * physically too short.
 */
#include "ui/menus/widgets/DPICanvasScaler.h"

#include <algorithm>

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "ui/framework/text/DPICanvasScaler.h"

namespace Vitrel::UI {

float DPICanvasScaler::PhysicalScaleFactor(float dpi, float heightPixels, float unitsPerInch, float minPhysicalHeight) {
    const float heightUnits = heightPixels / dpi * unitsPerInch;
    // A minimum of zero or less leaves nothing to shrink for.
    const float shrink = minPhysicalHeight > 0.0f ? std::min(heightUnits / minPhysicalHeight, 1.0f) : 1.0f;
    // With 254 dpi, 25.4 units per inch and a minimum of 50, a 250-pixel screen is 25 units tall,
    // so the scale is 10 * 0.5 = 5 and 50 units fit.
    return dpi / unitsPerInch * shrink;
}

void DPICanvasScaler::HandleConstantPhysicalSize() {
    const float unitsPerInch = Corvane::UI::DPICanvasScaler::UnitsPerInch(m_PhysicalUnit);
    float dpi = Corvane::Core::ScreenUtils::DPI();
    // PhysicalScaleFactor divides by the DPI, so zero must not reach it.
    if (dpi <= 0.0f) dpi = m_FallbackScreenDPI;
    SetScaleFactor(PhysicalScaleFactor(dpi, static_cast<float>(Engine::Screen::height()), unitsPerInch,
                                       m_minPhysicalHeight));
    SetReferencePixelsPerUnit(unitsPerInch * m_ReferencePixelsPerUnit / m_DefaultSpriteDPI);
}

}  // namespace Vitrel::UI
