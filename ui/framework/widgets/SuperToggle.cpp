/*
 * Holds the on/off state of a toggle and keeps it in step with its group. Clicks, submits and the
 * public setters all end in Set, which lets the group switch others off, or refuse, before the
 * flags and listeners see the outcome. Enabling registers the toggle and disabling unregisters it,
 * while m_group itself is kept.
 */
#include "ui/framework/widgets/SuperToggle.h"

#include "ui/framework/widgets/SuperToggleGroup.h"

namespace Corvane::UI {

SuperToggle::SelectionState SuperToggle::StateFlags(Engine::Selectable::SelectionState state) const {
    SelectionState flags = SuperButton::StateFlags(state);
    return m_isOn ? flags | SelectionState::ToggleOn : flags;
}

void SuperToggle::Set(bool value, bool sendCallback) {
    if (m_isOn == value) return;
    m_isOn = value;
    SuperToggleGroup* g = m_group.get();
    if (g && IsActive()) {
        if (m_isOn) {
            // m_isOn is already true here, so while the others are switched off in turn
            // AnyTogglesOn still finds this one and none of them turns itself back on.
            g->NotifyToggleOn(this, sendCallback);
        } else if (!g->AnyTogglesOn() && !g->AllowSwitchOff) {
            // The group refuses to have none on: the last one stays on.
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    // Runs after the group has had its say, so the flag matches the final m_isOn.
    m_nextState = m_isOn ? m_nextState | SelectionState::ToggleOn : m_nextState & ~SelectionState::ToggleOn;
    if (sendCallback) OnValueChanged.Invoke(m_isOn);
}

// With setMemberValue false only the registration changes: OnDisable leaves the group yet keeps
// m_group, from which OnEnable rejoins.
void SuperToggle::SetToggleGroup(SuperToggleGroup* newGroup, bool setMemberValue) {
    if (SuperToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    if (setMemberValue) m_group = newGroup;
    if (newGroup && IsActive()) {
        // Must come before NotifyToggleOn, which throws for a non-member.
        newGroup->RegisterToggle(this);
        if (m_isOn) newGroup->NotifyToggleOn(this, true);
    }
}

void SuperToggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    Set(!m_isOn, true);
}

void SuperToggle::OnPointerClick(Engine::PointerEventData& eventData) {
    SuperButton::OnPointerClick(eventData);
    if (eventData.button != Engine::PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void SuperToggle::OnSubmit(Engine::BaseEventData& eventData) {
    SuperButton::OnSubmit(eventData);
    InternalToggle();
}

void SuperToggle::OnEnable() {
    SuperButton::OnEnable();
    SetToggleGroup(m_group.get(), false);
}

void SuperToggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    SuperButton::OnDisable();
}

void SuperToggle::OnDestroy() {
    if (SuperToggleGroup* g = m_group.get()) g->EnsureValidState();
    SuperButton::OnDestroy();
}

}  // namespace Corvane::UI
