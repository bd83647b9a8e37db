/*
 * Fits a name plate by scaling its middle mesh and shifting its end cap. Awake records the
 * authored scale, width and cap position, and each fit is computed from those, so repeated fits do
 * not add up.
 */
#include "ui/screens/hud/HUDPlayerNameBg.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/MeshTextLabel.h"

namespace Vitrel::UI {

void HUDPlayerNameBg::Awake() {
    if (Engine::MeshFilter* middle = m_middle.get()) {
        m_defaultMiddleScale = middle->transform()->localScale().x;
        if (auto mesh = middle->sharedMesh()) m_defaultMiddleWidth = mesh->bounds().size().x;
    }
    if (Engine::Transform* end = m_end.get()) m_defaultEndPosition = end->localPosition().x;
    // A mirrored plate has a negative x scale; keeping the sign makes the stretch and the cap's
    // shift go the same way.
    m_signScale = m_defaultMiddleScale < 0.0f ? -1 : 1;
}

float HUDPlayerNameBg::FittedWidth(const Engine::MeshTextLabel& label) const {
    const float textWidth = 2.0f * label.textBounds().extents.x * static_cast<float>(m_additionHorizontalScale);
    const float middleX = m_middle ? m_middle->transform()->position().x : 0.0f;
    const float gap = std::fabs(middleX - (label.transform()->position().x - label.firstCharacterBottomLeft().x));
    return textWidth + gap + m_defaultMiddleWidth;
}

void HUDPlayerNameBg::FitToText(const Engine::MeshTextLabel& label) {
    if (m_defaultMiddleWidth == 0.0f) return;  // a middle without width cannot stretch
    const float w = FittedWidth(label);
    const float sign = static_cast<float>(m_signScale);
    if (Engine::MeshFilter* middle = m_middle.get()) {
        Engine::Vector3 scale = middle->transform()->localScale();
        scale.x = w / m_defaultMiddleWidth * sign;
        middle->transform()->SetLocalScale(scale);
    }
    if (Engine::Transform* end = m_end.get()) {
        Engine::Vector3 at = end->localPosition();
        // With a default width of 2 and a fitted width of 5, the middle's scale becomes 2.5 and
        // the cap moves 3 units along the sign.
        at.x = m_defaultEndPosition + (w - m_defaultMiddleWidth) * sign;
        end->SetLocalPosition(at);
    }
}

}  // namespace Vitrel::UI
