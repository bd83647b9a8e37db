#pragma once
// A rectangular mask: the maskable graphics below it are clipped to its
// rect (less its padding), intersected with the rectangular masks above
// it, and culled when they lie wholly outside. No stencil is used.
#include <vector>

#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/MaskInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectMask2D : public UIBehaviour, public IClipper, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new RectMask2D(*this)); }
    ~RectMask2D() override;

    // Left, bottom, right, top: shrinks the clip rect (negative grows it).
    Vector4 padding() const { return m_Padding; }
    void SetPadding(Vector4 v);
    // The rect, less the padding, in the root canvas's space.
    Rect canvasRect() const;
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

    void PerformClipping() override;
    void AddClippable(IClippable* clippable);
    void RemoveClippable(IClippable* clippable);
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { m_ShouldRecalculateClipRects = true; }
    void OnCanvasHierarchyChanged() override { m_ShouldRecalculateClipRects = true; }

private:
    std::vector<IClippable*> m_ClipTargets;
    std::vector<RectMask2D*> m_Clippers;
    Vector4 m_Padding;
    Rect m_LastClipRectCanvasSpace;
    bool m_LastValidClipRect = false;
    bool m_ShouldRecalculateClipRects = true;
    bool m_ForceClip = false;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    RectMask2D(const RectMask2D& other) : UIBehaviour(other), m_Padding(other.m_Padding) {}
};

}  // namespace Engine
