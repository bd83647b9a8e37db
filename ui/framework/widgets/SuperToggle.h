#pragma once
// A SuperButton with an on state, which it adds to its visuals' flags
// (ToggleOn), and membership in a SuperToggleGroup. A click with the primary
// pointer button or a submit flips it.
#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"

namespace Corvane::UI {

class SuperToggleGroup;

class SuperToggle : public Engine::Cloneable<SuperToggle, SuperButton> {
public:
    bool m_isOn = false;
    Engine::Ref<SuperToggleGroup> m_group;
    Base::Event<bool> OnValueChanged;

    SuperToggle() = default;
    // Copies the authored settings; listeners and membership stay with the original.
    SuperToggle(const SuperToggle& other) : Cloneable(other), m_isOn(other.m_isOn), m_group(other.m_group) {}

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    SuperToggleGroup* group() const { return m_group.get(); }
    void SetGroup(SuperToggleGroup* group) { SetToggleGroup(group, true); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    SelectionState StateFlags(Engine::Selectable::SelectionState state) const override;

private:
    friend class SuperToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(SuperToggleGroup* newGroup, bool setMemberValue);
    void InternalToggle();
};

}  // namespace Corvane::UI
