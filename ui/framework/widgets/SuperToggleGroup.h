#pragma once
// Keeps at most one of its SuperToggles on; unless AllowSwitchOff is set,
// exactly one once any is registered.
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Corvane::UI {

class SuperToggle;

class SuperToggleGroup : public Engine::Cloneable<SuperToggleGroup, Engine::UIBehaviour> {
public:
    bool AllowSwitchOff = false;

    SuperToggleGroup() = default;
    // Copies the authored setting; members register with the copy themselves.
    SuperToggleGroup(const SuperToggleGroup& other) : Cloneable(other), AllowSwitchOff(other.AllowSwitchOff) {}

    const std::vector<SuperToggle*>& RegisteredToggles() const { return m_toggles; }
    void RegisterToggle(SuperToggle* toggle);
    void UnregisterToggle(SuperToggle* toggle);
    // Switches every other member off. Throws ArgumentException for a toggle
    // that is not a member.
    void NotifyToggleOn(SuperToggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    void EnsureValidState();
    void SetAllTogglesOff(bool sendCallback = true);

    void Start() override { EnsureValidState(); }

private:
    std::vector<SuperToggle*> m_toggles;
};

}  // namespace Corvane::UI
