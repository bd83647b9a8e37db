/*
 * Each rebuild gives the image two stencil materials: one is returned for its own draw, the other
 * goes to the canvas renderer as the pop material. Both are worked out from a level one above the
 * stencil depth, so level 1 tests bit 0, the bit a hole at depth 0 writes. OnEnable switches the
 * pop instruction on, GetModifiedMaterial fills its single slot, and OnDisable withdraws it and
 * releases the pop material.
 */
#include "ui/framework/masks/InverseStencilMaskFill.h"

#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace Corvane::UI {

using Engine::ColorWriteMask;
using Engine::CompareFunction;
using Engine::StencilMaterial;
using Engine::StencilOp;

InverseStencilMaskFill::~InverseStencilMaskFill() { StencilMaterial::Remove(m_unmaskMaterial); }

std::shared_ptr<Engine::Material> InverseStencilMaskFill::GetModifiedMaterial(
    std::shared_ptr<Engine::Material> baseMaterial) {
    // The level is cached until the flag is raised again; a fill that is not maskable gets level 0
    // and so skips the stencil test below.
    if (m_ShouldRecalculateStencil) {
        if (m_Maskable) {
            Engine::Transform* rootCanvas = Engine::MaskUtilities::FindRootSortOverrideCanvas(transform());
            m_StencilValue = Engine::MaskUtilities::GetStencilDepth(transform(), rootCanvas) + 1;
        } else {
            m_StencilValue = 0;
        }
        m_ShouldRecalculateStencil = false;
    }
    const int v = m_StencilValue;
    const int bit = 1 << v, low = bit - 1;
    std::shared_ptr<Engine::Material> toUse = baseMaterial;
    Engine::Mask* mask = GetComponent<Engine::Mask>();
    // At depth 1 the level is 2 and low is 3, so the test is (stencil & 3) == 1: bit 0 set by the
    // outer mask, bit 1 untouched by a hole. The write mask of 0 keeps this draw from changing the
    // stencil.
    if (v >= 1 && !(mask && mask->IsActive())) {
        // Draw colour only where this level's bit is clear (the outer bits set).
        auto maskMat = StencilMaterial::Add(baseMaterial, low >> 1, StencilOp::Keep, CompareFunction::Equal,
                                            static_cast<ColorWriteMask>(ColourWriteMaskRGB), low, 0);
        // The new material is taken before the old one is released, so an unchanged request can
        // keep its cache entry.
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = maskMat;
        toUse = m_MaskMaterial;
    }
    std::shared_ptr<Engine::Material> unmask;
    if (v == 1)
        unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask::None);
    else
        unmask = StencilMaterial::Add(baseMaterial, low, StencilOp::Replace, CompareFunction::Equal,
                                      ColorWriteMask::None, low, bit | low);
    StencilMaterial::Remove(m_unmaskMaterial);
    m_unmaskMaterial = unmask;
    Engine::CanvasRenderer* cr = canvasRenderer();
    cr->SetPopMaterialCount(1);
    cr->SetPopMaterial(m_unmaskMaterial, 0);
    return toUse;
}

void InverseStencilMaskFill::OnEnable() {
    Engine::UI::Image::OnEnable();
    canvasRenderer()->SetHasPopInstruction(true);
}

void InverseStencilMaskFill::OnDisable() {
    Engine::UI::Image::OnDisable();
    Engine::CanvasRenderer* cr = canvasRenderer();
    cr->SetHasPopInstruction(false);
    cr->SetPopMaterialCount(0);
    StencilMaterial::Remove(m_unmaskMaterial);
    m_unmaskMaterial = nullptr;
}

}  // namespace Corvane::UI
