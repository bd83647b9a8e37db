#pragma once
// The game's constant-physical-size canvas scaler: content authored in
// physical units keeps its size on every screen at least
// m_minPhysicalHeight units tall; on a shorter screen the whole canvas
// shrinks until that height fills the screen. (The UI framework's scaler of
// the same name bounds the shorter side instead.)
#include "engine/ui/CanvasScaler.h"

namespace Vitrel::UI {

class DPICanvasScaler : public Engine::Cloneable<DPICanvasScaler, Engine::CanvasScaler> {
public:
    // In the scaler's physical unit.
    float m_minPhysicalHeight = 50.0f;
    // Carried for consoles and PCs; nothing reads it.
    float m_consoleAndPCFixedDPI = 300.0f;

    // Canvas scale for a screen `heightPixels` tall at `dpi`.
    static float PhysicalScaleFactor(float dpi, float heightPixels, float unitsPerInch, float minPhysicalHeight);

protected:
    void HandleConstantPhysicalSize() override;
};

}  // namespace Vitrel::UI
