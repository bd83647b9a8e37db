/*
 * Computes the canvas scale for physical-size mode. HandleConstantPhysicalSize gathers the density
 * and the shorter screen side, and PhysicalScaleFactor turns them into pixels per canvas unit.
 */
#include "ui/framework/text/DPICanvasScaler.h"

#include <algorithm>

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"

namespace Corvane::UI {

float DPICanvasScaler::UnitsPerInch(Unit unit) {
    switch (unit) {
        case Unit::Centimeters: return 2.54f;
        case Unit::Millimeters: return 25.4f;
        case Unit::Inches: return 1.0f;
        case Unit::Points: return 72.0f;
        case Unit::Picas: return 6.0f;
    }
    return 1.0f;
}

float DPICanvasScaler::PhysicalScaleFactor(float dpi, float shortSide, float unitsPerInch, float minPhysicalLength) {
    // A minimum of zero or less leaves nothing to shrink for.
    float shrink = minPhysicalLength > 0.0f ? std::min(1.0f, unitsPerInch * shortSide / dpi / minPhysicalLength) : 1.0f;
    // At 400 dpi in millimeters, a 720-pixel side spans 25.4 * 720 / 400 = 45.72 units. Against a
    // minimum of 60, shrink is 0.762 and the scale is 400 * 0.762 / 25.4 = 12, so 720 pixels hold
    // exactly 60 units.
    return dpi * shrink / unitsPerInch;
}

void DPICanvasScaler::HandleConstantPhysicalSize() {
    const float unitsPerInch = UnitsPerInch(m_PhysicalUnit);
    const float shortSide = static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()));
    float dpi = Core::ScreenUtils::DPI();
    // PhysicalScaleFactor divides by the density, so a zero reading must be replaced first.
    if (dpi == 0.0f) dpi = m_FallbackScreenDPI;
    SetScaleFactor(PhysicalScaleFactor(dpi, shortSide, unitsPerInch, m_minPhysicalLength));
    SetReferencePixelsPerUnit(unitsPerInch * m_ReferencePixelsPerUnit / m_DefaultSpriteDPI);
}

}  // namespace Corvane::UI
