/*
 * Turns one state value into what the button shows. Pointer events, SetInteractible and OnEnable
 * all end in Show, which records the state and then walks two authored lists, one of objects to
 * switch on or off and one of graphics to recolour. The callers differ in whether they respect
 * m_interactible and in how long the colours take to change.
 */
#include "ui/screens/hud/HUDButtonVisuals.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace Vitrel::UI {

namespace {

bool Primary(const Engine::PointerEventData& eventData) {
    return eventData.button == Engine::PointerEventData::InputButton::Left;
}

}  // namespace

// An unchanged value returns early, so repeating the call with true while the button is held does
// not knock it from Pressed back to Default.
void HUDButtonVisuals::SetInteractible(bool interactible) {
    if (interactible == m_interactible) return;
    m_interactible = interactible;
    // Goes straight to Show because the flag is already updated: TweenToState would drop the
    // change to Disabled.
    Show(interactible ? State::Default : State::Disabled, m_tweenDuration);
}

void HUDButtonVisuals::TweenToState(State state) {
    if (m_interactible) Show(state, m_tweenDuration);
}

void HUDButtonVisuals::ApplyState(State state) { Show(state, 0.0f); }

// Only the colours take `seconds`; objects switch at once. During a 0.25 s press tween the Pressed
// objects are therefore already visible while the colours still move. Entries whose target is gone
// are skipped.
void HUDButtonVisuals::Show(State state, float seconds) {
    m_state = state;
    for (const VisiblityState& entry : m_visibilityStates) {
        if (Engine::GameObject* target = entry.Target.get())
            target->SetActive(state == State::Disabled  ? entry.DisabledShow
                              : state == State::Pressed ? entry.PressedShow
                                                        : entry.DefaultShow);
    }
    for (const GraphicColourState& entry : m_graphicColourStates) {
        Engine::Graphic* graphic = entry.Target.get();
        if (!graphic) continue;
        const MasterColourField& colour = state == State::Disabled  ? entry.DisabledColour
                                          : state == State::Pressed ? entry.PressedColour
                                                                    : entry.DefaultColour;
        graphic->CrossFadeColor(colour.GetColour(), seconds, true, true);
    }
}

// Settles the look without a fade, which also clears a Pressed state left from before the button
// was switched off. An authored m_interactible of false takes effect here, since
// SetInteractible(false) would see no change and return.
void HUDButtonVisuals::OnEnable() { ApplyState(m_interactible ? State::Default : State::Disabled); }

void HUDButtonVisuals::OnPointerDown(Engine::PointerEventData& eventData) {
    if (Primary(eventData) && m_interactible) TweenToState(State::Pressed);
}

// If the button lost its interactible flag while held, the release is ignored and it stays
// Disabled.
void HUDButtonVisuals::OnPointerUp(Engine::PointerEventData& eventData) {
    if (Primary(eventData) && m_interactible) TweenToState(State::Default);
}

void HUDButtonVisuals::RegisterContentType() {
    Engine::ContentType<VisiblityState>("Vitrel.UI.HUDButtonVisuals.VisiblityState")
        .Field("Target", &VisiblityState::Target)
        .Field("DisabledShow", &VisiblityState::DisabledShow)
        .Field("DefaultShow", &VisiblityState::DefaultShow)
        .Field("PressedShow", &VisiblityState::PressedShow);
    Engine::ContentType<GraphicColourState>("Vitrel.UI.HUDButtonVisuals.GraphicColourState")
        .Field("Target", &GraphicColourState::Target)
        .Field("DisabledColour", &GraphicColourState::DisabledColour)
        .Field("DefaultColour", &GraphicColourState::DefaultColour)
        .Field("PressedColour", &GraphicColourState::PressedColour);
    // m_state is not a registered field; OnEnable derives it from m_interactible.
    Engine::ContentType<HUDButtonVisuals>("Vitrel.UI.HUDButtonVisuals")
        .Field("m_editorPreviewState", &HUDButtonVisuals::m_editorPreviewState)
        .Field("m_interactible", &HUDButtonVisuals::m_interactible)
        .Field("m_tweenDuration", &HUDButtonVisuals::m_tweenDuration)
        .Field("m_visibilityStates", &HUDButtonVisuals::m_visibilityStates)
        .Field("m_graphicColourStates", &HUDButtonVisuals::m_graphicColourStates);
}

}  // namespace Vitrel::UI
