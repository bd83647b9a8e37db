/*
 * Keeps a graphic's stencil material and its registration with a rectangular clipper in step with
 * the tree above it. Stencil changes only set a flag and mark the material dirty; the depth is
 * counted when GetModifiedMaterial next runs. Clipping changes act at once through
 * UpdateClipParent, which moves the graphic from one RectMask2D to another. Cull and SetClipRect
 * then pass a clip rect on to the canvas renderer.
 */
#include "engine/ui/MaskableGraphic.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/StencilMaterial.h"

namespace Engine {

// Only the two settings are copied. The copy starts with no mask material, clip parent or cull
// listeners, so it never releases or unregisters what belongs to the original.
MaskableGraphic::MaskableGraphic(const MaskableGraphic& other)
    : Graphic(other), m_Maskable(other.m_Maskable), m_IsMaskingGraphic(other.m_IsMaskingGraphic) {}

MaskableGraphic::~MaskableGraphic() {
    StencilMaterial::Remove(m_MaskMaterial);
    if (RectMask2D* m = m_ParentMask.get()) m->RemoveClippable(this);
}

void MaskableGraphic::SetMaskable(bool value) {
    if (value == m_Maskable) return;
    m_Maskable = value;
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
}

void MaskableGraphic::SetIsMaskingGraphic(bool value) {
    if (value == m_IsMaskingGraphic) return;
    m_IsMaskingGraphic = value;
}

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) {
    std::shared_ptr<Material> toUse = baseMaterial;
    if (m_ShouldRecalculateStencil) {
        if (m_Maskable) {
            Transform* rootCanvas = MaskUtilities::FindRootSortOverrideCanvas(transform());
            m_StencilValue = MaskUtilities::GetStencilDepth(transform(), rootCanvas);
        } else {
            m_StencilValue = 0;
        }
        m_ShouldRecalculateStencil = false;
    }
    // An enabled mask on this object makes its own material.
    Mask* mask = GetComponent<Mask>();
    if (m_StencilValue > 0 && (!mask || !mask->IsActive())) {
        // Sets one bit for each mask above: depth 2 gives (1 << 2) - 1 = 3. The same bits serve as
        // reference and read mask with a write mask of 0, so the graphic draws where they all
        // match and leaves the stencil unchanged.
        int bits = (1 << m_StencilValue) - 1;
        auto maskMat = StencilMaterial::Add(toUse, bits, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All,
                                            bits, 0);
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = maskMat;
        toUse = m_MaskMaterial;
    }
    return toUse;
}

void MaskableGraphic::RecalculateMasking() {
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial = nullptr;
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
}

// Gives the axis-aligned box around the four corners, so a rotated graphic gets a box larger than
// itself. Without a canvas the corners stay in world space.
Rect MaskableGraphic::rootCanvasRect() const {
    RectTransform* rt = rectTransform();
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    if (Canvas* c = canvas()) {
        Transform* root = c->rootCanvas()->transform();
        for (Vector3& p : corners) p = root->InverseTransformPoint(p);
    }
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& p : corners) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

void MaskableGraphic::Cull(Rect clipRect, bool validRect) {
    bool cull = !validRect || !clipRect.Overlaps(rootCanvasRect());
    UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull) {
    CanvasRenderer* cr = canvasRenderer();
    if (!cr || cr->cull() == cull) return;
    cr->SetCull(cull);
    m_OnCullStateChanged.Invoke(cull);
    OnCullingChanged();
}

void MaskableGraphic::SetClipRect(Rect clipRect, bool validRect) {
    CanvasRenderer* cr = canvasRenderer();
    if (!cr) return;
    if (validRect)
        cr->EnableRectClipping(clipRect);
    else
        cr->DisableRectClipping();
}

void MaskableGraphic::UpdateClipParent() {
    RectMask2D* newParent = m_Maskable && IsActive() ? MaskUtilities::GetRectMaskForClippable(this) : nullptr;
    RectMask2D* old = m_ParentMask.get();
    // A null newParent differs from old, so the second test never dereferences null. Leaving a
    // clipper also lifts the cull state, which would otherwise keep the graphic hidden with no
    // clipper to update it.
    if (old && (newParent != old || !newParent->IsActive())) {
        old->RemoveClippable(this);
        UpdateCull(false);
    }
    if (newParent && newParent->IsActive()) newParent->AddClippable(this);
    m_ParentMask = newParent;
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
    m_ShouldRecalculateStencil = true;
    UpdateClipParent();
    SetMaterialDirty();
    // GetStencilDepth counts a mask only while its graphic is active, so enabling this graphic
    // changes the depth of everything below it.
    if (GetComponent<Mask>()) MaskUtilities::NotifyStencilStateChanged(this);
}

void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
    UpdateClipParent();
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial = nullptr;
    if (GetComponent<Mask>()) MaskUtilities::NotifyStencilStateChanged(this);
}

void MaskableGraphic::OnTransformParentChanged() {
    Graphic::OnTransformParentChanged();
    // A disabled graphic can skip this because OnEnable looks up the depth and clipper again.
    if (!isActiveAndEnabled()) return;
    m_ShouldRecalculateStencil = true;
    UpdateClipParent();
    SetMaterialDirty();
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    if (!isActiveAndEnabled()) return;
    m_ShouldRecalculateStencil = true;
    UpdateClipParent();
    SetMaterialDirty();
}

}  // namespace Engine
