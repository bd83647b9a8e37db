/*
 * Swaps the graphic's material for a stencil-writing copy from the counted cache in
 * InverseStencilMaskMaterial. GetModifiedMaterial finds the stencil depth, releases the copy held
 * so far and takes one whose reference and masks fit that depth. m_maskMaterial stands for the one
 * count this hole owns, which OnDisable or the destructor gives back.
 */
#include "ui/framework/masks/InverseStencilMaskHole.h"

#include "engine/runtime/Debug.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtilities.h"
#include "ui/framework/masks/InverseStencilMaskMaterial.h"

namespace Corvane::UI {

using Engine::ColorWriteMask;
using Engine::CompareFunction;
using Engine::StencilOp;

InverseStencilMaskHole::~InverseStencilMaskHole() { InverseStencilMaskMaterial::Remove(m_maskMaterial); }

// The clone takes its own material when it is first asked for one; copying m_maskMaterial would
// make two holes release a single count.
std::unique_ptr<Engine::Component> InverseStencilMaskHole::CloneComponent() const {
    auto copy = std::make_unique<InverseStencilMaskHole>();
    copy->SetShowMaskGraphic(showMaskGraphic());
    copy->SetEnabled(enabled());
    return copy;
}

std::shared_ptr<Engine::Material> InverseStencilMaskHole::GetModifiedMaterial(
    std::shared_ptr<Engine::Material> baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    Engine::Transform* rootSortCanvas = Engine::MaskUtilities::FindRootSortOverrideCanvas(transform());
    const int depth = Engine::MaskUtilities::GetStencilDepth(transform(), rootSortCanvas);
    // A stencil value has 8 bits: depth 7 uses the last one, 1 << 7 = 128, and depth 8 would need
    // 256.
    if (depth > 7) {
        Engine::Debug::LogError("Attempting to use a stencil mask with depth > 8", gameObject());
        return baseMaterial;
    }
    InverseStencilMaskMaterial::Remove(m_maskMaterial);
    if (depth == 0) {
        m_maskMaterial = InverseStencilMaskMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always,
                                                         ColorWriteMask::All);
    } else {
        // Writes this level's bit where all the outer bits are set.
        const int bit = 1 << depth;
        // At depth 2 the bit is 4, so the reference is 7, the read mask 3 and the write mask 7:
        // where bits 0 and 1 are both set, the stored value becomes 7.
        m_maskMaterial = InverseStencilMaskMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace,
                                                         CompareFunction::Equal, ColorWriteMask::All, bit - 1,
                                                         bit | (bit - 1));
    }
    // Nothing after the children: the bit stays written for the fill.
    return m_maskMaterial;
}

void InverseStencilMaskHole::OnDisable() {
    Engine::Mask::OnDisable();
    if (Engine::Graphic* g = graphic()) {
        // A dirty material makes the graphic ask again, and with the mask off it gets its base
        // material back.
        g->SetMaterialDirty();
        g->canvasRenderer()->SetHasPopInstruction(false);
    }
    InverseStencilMaskMaterial::Remove(m_maskMaterial);
    m_maskMaterial = nullptr;
    Engine::MaskUtilities::NotifyStencilStateChanged(this);
}

}  // namespace Corvane::UI
