/*
 * Flips an on/off state from left clicks and submits, and keeps the members of a group consistent.
 * Both events end in Set, which stores the value, lets the group turn the others off, fades the
 * graphic and then fires the event. The group holds raw pointers to its active toggles: OnEnable
 * joins that list and OnDisable leaves it, while m_Group still remembers the group for the next
 * enable.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      m_IsOn(other.m_IsOn),
      m_Group(other.m_Group),
      m_Graphic(other.m_Graphic),
      m_ToggleTransition(other.m_ToggleTransition) {}

void Toggle::SetGraphic(Graphic* g) {
    m_Graphic = g;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    // Stored before the group is asked, so AnyTogglesOn already sees this toggle's new value.
    m_IsOn = value;
    ToggleGroup* g = m_Group.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Inside a group that refuses all-off, turning the last one off keeps it on.
        if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_IsOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    // Passes the final state, so a refused switch-off reports true.
    if (sendCallback) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
    // OnEnable and OnDisable pass false here, so the nullptr given on disable leaves the list
    // without forgetting the group.
    if (setMemberValue) m_Group = newGroup;
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && m_IsOn && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = m_Graphic.get();
    if (!g) return;
    g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(m_Group.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_Group.get()) g->EnsureValidState();
    Selectable::OnDestroy();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) return;
    // A copy, because turning a member off can run listeners that change m_Toggles during the
    // loop.
    auto members = m_Toggles;
    for (Toggle* t : members) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
    // An off toggle that joins an empty group refusing all-off is turned on here.
    if (!m_AllowSwitchOff && !AnyTogglesOn() && toggle) {
        toggle->SetIsOn(true);
        NotifyToggleOn(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(m_Toggles, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : m_Toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_AllowSwitchOff;
    // Without this, turning off the last lit member would find none on, and Set would switch it
    // back on.
    m_AllowSwitchOff = true;
    auto members = m_Toggles;
    for (Toggle* t : members) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->SetIsOn(true);
        NotifyToggleOn(m_Toggles.front());
    }
    // If several are on, the first in registration order stays.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

}  // namespace Engine
