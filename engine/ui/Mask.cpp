/*
 * Makes the pair of stencil materials that clip what lies below a graphic, and ties them to the
 * component's life. GetModifiedMaterial returns the one that writes the mask's bit and hands the
 * canvas renderer the one that clears it. Enabling, disabling or changing the graphic's visibility
 * marks the material dirty so that it is worked out again. What StencilMaterial::Add returned is
 * given back through Remove on replacement, on disabling and in the destructor.
 */
#include "engine/ui/Mask.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StencilMaterial.h"

namespace Engine {

Mask::~Mask() {
    StencilMaterial::Remove(m_MaskMaterial);
    StencilMaterial::Remove(m_UnmaskMaterial);
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic(); }

void Mask::SetShowMaskGraphic(bool value) {
    if (m_ShowMaskGraphic == value) return;
    m_ShowMaskGraphic = value;
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

void Mask::OnEnable() {
    if (Graphic* g = graphic()) {
        g->canvasRenderer()->SetHasPopInstruction(true);
        g->SetMaterialDirty();
        if (auto* mg = dynamic_cast<MaskableGraphic*>(g)) mg->SetIsMaskingGraphic(true);
    }
    MaskUtilities::NotifyStencilStateChanged(this);
}

void Mask::OnDisable() {
    if (Graphic* g = graphic()) {
        g->SetMaterialDirty();
        g->canvasRenderer()->SetHasPopInstruction(false);
        g->canvasRenderer()->SetPopMaterialCount(0);
        if (auto* mg = dynamic_cast<MaskableGraphic*>(g)) mg->SetIsMaskingGraphic(false);
    }
    StencilMaterial::Remove(m_MaskMaterial);
    // Cleared so that the destructor does not give the same material back a second time.
    m_MaskMaterial = nullptr;
    StencilMaterial::Remove(m_UnmaskMaterial);
    m_UnmaskMaterial = nullptr;
    MaskUtilities::NotifyStencilStateChanged(this);
}

bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* cam) {
    // A mask that is off blocks no hits; an active one tests its rect, not the shape its graphic
    // draws.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    Transform* rootSortCanvas = MaskUtilities::FindRootSortOverrideCanvas(transform());
    int stencilDepth = MaskUtilities::GetStencilDepth(transform(), rootSortCanvas);
    // Depth counts from 0, so depths 0 to 7 take the bits of an 8-bit stencil value and a ninth
    // mask has none left.
    if (stencilDepth >= 8) {
        Debug::LogWarning("Attempting to use a stencil mask with depth > 8");
        return baseMaterial;
    }
    int bit = 1 << stencilDepth;
    // Hiding the graphic only turns off its colour writes; the stencil is still written, so
    // masking goes on.
    ColorWriteMask colors = m_ShowMaskGraphic ? ColorWriteMask::All : ColorWriteMask::None;
    std::shared_ptr<Material> mask, unmask;
    // The outermost mask has no outer bits to test, so it writes 1 wherever it draws and zeroes it
    // afterwards.
    if (bit == 1) {
        mask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always, colors);
        unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask::None);
    } else {
        // Writes this bit only where all the outer bits are set; clears it the same way.
        mask = StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal, colors,
                                    bit - 1, bit | (bit - 1));
        // At depth 2, bit is 4 and bit - 1 is 3: the mask draws where the low two bits are both
        // set and writes 7. This one makes the same test and writes 3, which clears the 4 and
        // leaves the outer masks' bits set.
        unmask = StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Equal,
                                      ColorWriteMask::None, bit - 1, bit | (bit - 1));
    }
    // The new pair is taken before the old one is given back, so a material that Add returns again
    // is not let go in between.
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial = mask;
    StencilMaterial::Remove(m_UnmaskMaterial);
    m_UnmaskMaterial = unmask;
    CanvasRenderer* cr = graphic()->canvasRenderer();
    cr->SetPopMaterialCount(1);
    cr->SetPopMaterial(m_UnmaskMaterial, 0);
    return m_MaskMaterial;
}

}  // namespace Engine
