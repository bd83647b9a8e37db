#pragma once
// The look of a touch button of the play HUD in each of its states: which
// objects show and which colour each graphic takes. Pressing with the
// primary button shows Pressed until release; a button that is not
// interactible rests Disabled and ignores presses.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/menus/widgets/MasterColourField.h"

namespace Engine {
class GameObject;
class Graphic;
}  // namespace Engine

namespace Vitrel::UI {

class HUDButtonVisuals final : public Engine::Cloneable<HUDButtonVisuals, Engine::Behaviour>,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    enum class State : int { Disabled = 0, Default = 1, Pressed = 2 };

    struct VisiblityState {
        Engine::Ref<Engine::GameObject> Target;
        bool DisabledShow = false;
        bool DefaultShow = true;
        bool PressedShow = true;
    };
    struct GraphicColourState {
        Engine::Ref<Engine::Graphic> Target;
        MasterColourField DisabledColour;
        MasterColourField DefaultColour;
        MasterColourField PressedColour;
    };

    bool Interactible() const { return m_interactible; }
    // A change cross-fades to Default (true) or Disabled (false).
    void SetInteractible(bool interactible);
    // Ignored while not interactible.
    void TweenToState(State state);
    // At once, without a cross-fade.
    void ApplyState(State state);
    State CurrentState() const { return m_state; }

    void OnEnable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static void RegisterContentType();

    State m_editorPreviewState = State::Default;
    float m_tweenDuration = 0.25f;
    std::vector<VisiblityState> m_visibilityStates;
    std::vector<GraphicColourState> m_graphicColourStates;

private:
    void Show(State state, float seconds);

    bool m_interactible = true;
    State m_state = State::Default;
};

}  // namespace Vitrel::UI
