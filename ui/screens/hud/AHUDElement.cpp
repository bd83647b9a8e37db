/*
 * Ties an element to the HUD canvas whichever of the two appears first: Awake adopts a canvas that
 * already exists, and the canvas's own announcement covers the other case. m_initialised blocks
 * activation until a canvas is bound, and m_active keeps activations and deactivations in pairs.
 */
#include "ui/screens/hud/AHUDElement.h"

#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void AHUDElement::Awake() {
    HUDMainCanvas::OnInitialised.Add(CanvasInitialisedHandler());
    HUDMainCanvas::OnDeinitialised.Add(CanvasDeinitialisedHandler());
    // Only initialises; activation is left to OnEnable.
    if (HUDMainCanvas* canvas = HUDMainCanvas::Instance()) {
        m_initialised = true;
        m_canvas = canvas;
        OnInitialise(canvas);
    }
}

void AHUDElement::OnDestroy() {
    HUDMainCanvas::OnInitialised.Remove(CanvasInitialisedHandler());
    HUDMainCanvas::OnDeinitialised.Remove(CanvasDeinitialisedHandler());
}

// Activation is tracked so that a canvas bound while the element is enabled
// never leaves it activated twice: OnDisable then undoes exactly one
// activation.
void AHUDElement::OnEnable() {
    if (!m_initialised || m_active) return;
    m_active = true;
    OnActivateElement();
}

void AHUDElement::OnDisable() {
    if (!m_initialised || !m_active) return;
    m_active = false;
    OnDeactivateElement();
}

void AHUDElement::OnCanvasInitialised() {
    HUDMainCanvas* canvas = HUDMainCanvas::Instance();
    if (!canvas) return;
    const bool activeNow = isActiveAndEnabled();
    // On a rebind, the element lets go of what it took from the earlier canvas before OnInitialise
    // replaces it.
    if (activeNow && m_active) {
        m_active = false;
        OnDeactivateElement();
    }
    m_initialised = true;
    m_canvas = canvas;
    OnInitialise(canvas);
    if (activeNow) {
        m_active = true;
        OnActivateElement();
    }
}

void AHUDElement::OnCanvasDeinitialised(HUDMainCanvas* canvas) {
    // If canvas B is bound before A is unbound, m_canvas is already B and A's late notice is
    // ignored.
    if (!m_initialised || canvas != m_canvas) return;
    if (m_active) {
        m_active = false;
        OnDeactivateElement();
    }
    m_initialised = false;
    m_canvas = nullptr;
}

}  // namespace Vitrel::UI
