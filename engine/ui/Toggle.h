#pragma once
// An on/off selectable: a click or submit flips it, its graphic (the check
// mark) fades in and out, and within a toggle group only one is on.
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Toggle(*this)); }
    enum class ToggleTransition : int32_t { None = 0, Fade = 1 };
    using ToggleEvent = Base::Event<bool>;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return m_Group.get(); }
    void SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }
    Graphic* graphic() const { return m_Graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition t) { m_ToggleTransition = t; }
    ToggleEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool m_IsOn = true;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    ToggleEvent m_OnValueChanged;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    Toggle(const Toggle& other);
};

class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new ToggleGroup(*this)); }
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_AllowSwitchOff = v; }

    // Turns every other member off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off refused, one member is on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}
};

}  // namespace Engine
