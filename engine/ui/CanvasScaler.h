/*
 * Holds the scaling settings and the hooks that apply them. The public setters only store a value;
 * it reaches the canvas on the next Handle, which runs from OnEnable and Update. The protected
 * SetScaleFactor and SetReferencePixelsPerUnit are the ones that write to the canvas, while the
 * similarly named public ones ending in Setting change the stored inputs.
 */
#pragma once
// Sets its root canvas's scale factor every frame: a constant factor, a
// factor that fits a reference resolution to the screen, or one that keeps
// a physical size from the screen's density. The physical rule can be
// replaced by a subclass.
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
public:
    // The copy also takes over the canvas pointer and the last-written values; OnEnable looks up
    // the copy's own canvas and resets those values.
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new CanvasScaler(*this)); }
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit : int32_t { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode v) { m_UiScaleMode = v; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnitSetting(float v) { m_ReferencePixelsPerUnit = v; }
    float scaleFactor() const { return m_ScaleFactor; }
    // Keeps the factor at 0.01 or more, so 0 and negative input become 0.01.
    void SetScaleFactorSetting(float v) { m_ScaleFactor = v > 0.01f ? v : 0.01f; }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 v);
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode v) { m_ScreenMatchMode = v; }
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    // 0 follows the width, 1 the height, and values between blend the two. Used only by
    // MatchWidthOrHeight.
    void SetMatchWidthOrHeight(float v) { m_MatchWidthOrHeight = v; }
    Unit physicalUnit() const { return m_PhysicalUnit; }
    void SetPhysicalUnit(Unit v) { m_PhysicalUnit = v; }
    float fallbackScreenDPI() const { return m_FallbackScreenDPI; }
    // Used only while the screen reports a density of 0.
    void SetFallbackScreenDPI(float v) { m_FallbackScreenDPI = v; }
    float defaultSpriteDPI() const { return m_DefaultSpriteDPI; }
    // At least 1, because the physical-size rule divides by it.
    void SetDefaultSpriteDPI(float v) { m_DefaultSpriteDPI = v < 1.0f ? 1.0f : v; }
    float dynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float v) { m_DynamicPixelsPerUnit = v; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Handle(); }

protected:
    // An override that still wants the built-in rules must call this one, since it alone chooses
    // between them.
    virtual void Handle();
    virtual void HandleWorldCanvas();
    virtual void HandleConstantPixelSize();
    virtual void HandleScaleWithScreenSize();
    virtual void HandleConstantPhysicalSize();
    void SetScaleFactor(float scaleFactor);
    void SetReferencePixelsPerUnit(float referencePixelsPerUnit);
    Canvas* canvas() const { return m_Canvas; }

    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_ScaleFactor = 1.0f;
    Vector2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.0f;
    float m_DefaultSpriteDPI = 96.0f;
    float m_DynamicPixelsPerUnit = 1.0f;

private:
    // Not owned; null until the first OnEnable.
    Canvas* m_Canvas = nullptr;
    // What was last written to the canvas. These must change only together with such a write, or a
    // needed update would be skipped.
    float m_PrevScaleFactor = 1.0f;
    float m_PrevReferencePixelsPerUnit = 100.0f;
};

}  // namespace Engine
