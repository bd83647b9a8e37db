#pragma once
// A canvas scaler whose physical-size mode keeps one canvas unit at one
// physical unit, except on screens whose shorter side spans less than
// m_minPhysicalLength units: there the whole canvas shrinks until that side
// spans exactly the minimum, so small phones still fit the layout.
#include "engine/ui/CanvasScaler.h"

namespace Corvane::UI {

class DPICanvasScaler : public Engine::Cloneable<DPICanvasScaler, Engine::CanvasScaler> {
public:
    // The least length, in the physical unit, the shorter side must span.
    float m_minPhysicalLength = 60.0f;

    // Physical units per inch of a unit (1 for an unknown one).
    static float UnitsPerInch(Unit unit);
    // Canvas scale for a screen of `shortSide` pixels at `dpi`.
    static float PhysicalScaleFactor(float dpi, float shortSide, float unitsPerInch, float minPhysicalLength);

protected:
    void HandleConstantPhysicalSize() override;
};

}  // namespace Corvane::UI
