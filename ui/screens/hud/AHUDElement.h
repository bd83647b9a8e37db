#pragma once
// A piece of the play HUD that binds itself to the running world. It takes
// what it needs from the HUD canvas once the canvas is bound (OnInitialise),
// then subscribes while enabled (OnActivateElement) and lets go while
// disabled (OnDeactivateElement). Elements in the canvas's hide-outside-game
// lists go through activation and deactivation many times per world. When
// the canvas is unbound the world's controllers go before the elements'
// objects do, so elements deactivate then and stay unbound.
#include "base/Delegate.h"
#include "engine/runtime/Component.h"

namespace Vitrel::UI {

class HUDMainCanvas;

class AHUDElement : public Engine::Behaviour {
public:
    // Overriders call the base: it registers for the canvas's binding and,
    // when a canvas is already bound, initialises from it at once.
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Initialised() const { return m_initialised; }

protected:
    AHUDElement() = default;
    AHUDElement(const AHUDElement& other) : Engine::Behaviour(other) {}

    virtual void OnInitialise(HUDMainCanvas* hudMain) = 0;
    virtual void OnActivateElement() = 0;
    virtual void OnDeactivateElement() = 0;

private:
    void OnCanvasInitialised();
    void OnCanvasDeinitialised(HUDMainCanvas* canvas);
    Base::Action CanvasInitialisedHandler() { return Base::Action(this, &AHUDElement::OnCanvasInitialised); }
    Base::Delegate<void(HUDMainCanvas*)> CanvasDeinitialisedHandler() { return {this, &AHUDElement::OnCanvasDeinitialised}; }

    bool m_initialised = false;
    bool m_active = false;
    // The canvas the element took its controllers from.
    const HUDMainCanvas* m_canvas = nullptr;
};

}  // namespace Vitrel::UI
