/*
 * Turns the scaler's settings into two numbers on the canvas: its scale factor and its reference
 * pixels per unit. Handle picks one rule by render mode and scale mode, and each rule ends in the
 * two setters at the bottom. Those remember the last value written and skip equal ones, so running
 * every frame costs the canvas nothing while the screen and settings stay the same.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 v) {
    // A zero side would divide by zero in the fit.
    const float kMin = 0.00001f;
    m_ReferenceResolution = {std::max(v.x, kMin), std::max(v.y, kMin)};
}

void CanvasScaler::OnEnable() {
    m_Canvas = GetComponent<Canvas>();
    // Forgets what was last written, so that the Handle call below passes its values on even if
    // they equal those from before the scaler was disabled.
    m_PrevScaleFactor = -1.0f;
    m_PrevReferencePixelsPerUnit = -1.0f;
    Handle();
}

void CanvasScaler::OnDisable() {
    // Puts the canvas back to the neutral values, 1 and 100, when the scaler stops driving it.
    SetScaleFactor(1.0f);
    SetReferencePixelsPerUnit(100.0f);
}

void CanvasScaler::Handle() {
    // Nested canvases are left alone; only a root canvas is scaled here.
    if (!m_Canvas || !m_Canvas->isRootCanvas()) return;
    if (m_Canvas->renderMode() == RenderMode::WorldSpace) {
        HandleWorldCanvas();
        return;
    }
    switch (m_UiScaleMode) {
        case ScaleMode::ConstantPixelSize: HandleConstantPixelSize(); break;
        case ScaleMode::ScaleWithScreenSize: HandleScaleWithScreenSize(); break;
        case ScaleMode::ConstantPhysicalSize: HandleConstantPhysicalSize(); break;
    }
}

void CanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(m_DynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPixelSize() {
    SetScaleFactor(m_ScaleFactor);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float scale = 1.0f;
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending in log space keeps doubling and halving symmetric.
            float logWidth = std::log2(screen.x / m_ReferenceResolution.x);
            float logHeight = std::log2(screen.y / m_ReferenceResolution.y);
            // With a reference of 800 x 600, a 1600 x 300 screen gives logs of 1 and -1. A match
            // of 0.5 blends them to 0, so the scale is 1, where averaging the ratios 2 and 0.5
            // would give 1.25.
            scale = std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, m_MatchWidthOrHeight));
            break;
        }
        case ScreenMatchMode::Expand:
            // A 1600 x 900 screen over 800 x 600 has ratios 2 and 1.5. Taking 1.5 keeps the whole
            // reference area on screen; Shrink takes 2, which fills the width but fits only 450 of
            // the 600 units in height.
            scale = std::min(screen.x / m_ReferenceResolution.x, screen.y / m_ReferenceResolution.y);
            break;
        case ScreenMatchMode::Shrink:
            scale = std::max(screen.x / m_ReferenceResolution.x, screen.y / m_ReferenceResolution.y);
            break;
    }
    SetScaleFactor(scale);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPhysicalSize() {
    float dpi = Screen::dpi() == 0.0f ? m_FallbackScreenDPI : Screen::dpi();
    float targetDPI = 1.0f;
    switch (m_PhysicalUnit) {
        case Unit::Centimeters: targetDPI = 2.54f; break;
        case Unit::Millimeters: targetDPI = 25.4f; break;
        case Unit::Inches: targetDPI = 1.0f; break;
        case Unit::Points: targetDPI = 72.0f; break;
        case Unit::Picas: targetDPI = 6.0f; break;
    }
    // targetDPI is the number of units in an inch. At 96 dpi with points, the scale is 96 / 72,
    // about 1.33 pixels per point, and with the default settings the line below gives 100 * 72 /
    // 96 = 75.
    SetScaleFactor(dpi / targetDPI);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit * targetDPI / m_DefaultSpriteDPI);
}

void CanvasScaler::SetScaleFactor(float scaleFactor) {
    // Without a canvas the remembered value stays as it was, so a skipped write is not mistaken
    // for a done one.
    if (scaleFactor == m_PrevScaleFactor || !m_Canvas) return;
    m_Canvas->SetScaleFactor(scaleFactor);
    m_PrevScaleFactor = scaleFactor;
}

void CanvasScaler::SetReferencePixelsPerUnit(float referencePixelsPerUnit) {
    if (referencePixelsPerUnit == m_PrevReferencePixelsPerUnit || !m_Canvas) return;
    m_Canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    m_PrevReferencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace Engine
