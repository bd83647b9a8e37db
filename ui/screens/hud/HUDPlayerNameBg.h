#pragma once
// The plate behind the rival's name on the world-space HUD: a stretchable
// middle piece and an end cap that moves with it, fitted to the label.
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class MeshTextLabel;
}

namespace Vitrel::UI {

class HUDPlayerNameBg final : public Engine::Cloneable<HUDPlayerNameBg> {
public:
    void Awake() override;
    // Stretches the middle to the label's text and moves the end cap after it.
    void FitToText(const Engine::MeshTextLabel& label);
    // The middle's width for a label: twice the text's half-width times the
    // widening, the gap between the middle and the label's first character,
    // and the middle's own width.
    float FittedWidth(const Engine::MeshTextLabel& label) const;

    // Authored.
    Engine::Ref<Engine::MeshFilter> m_middle;
    Engine::Ref<Engine::Transform> m_end;
    int m_additionHorizontalScale = 2;

private:
    float m_defaultMiddleScale = 1.0f;
    float m_defaultMiddleWidth = 1.0f;
    float m_defaultEndPosition = 0.0f;
    int m_signScale = 1;
};

}  // namespace Vitrel::UI
