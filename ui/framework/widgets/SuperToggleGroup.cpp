/*
 * Tracks the registered toggles and switches the others off when one goes on. SuperToggle
 * registers as it is enabled and calls NotifyToggleOn from Set, which in turn calls Set on the
 * other members. The list holds plain pointers and owns nothing.
 */
#include "ui/framework/widgets/SuperToggleGroup.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "ui/framework/widgets/SuperToggle.h"

namespace Corvane::UI {

// Ignores null and duplicates. Registration order matters, as EnsureValidState picks the front
// toggle.
void SuperToggleGroup::RegisterToggle(SuperToggle* toggle) {
    if (toggle && std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) m_toggles.push_back(toggle);
}

void SuperToggleGroup::UnregisterToggle(SuperToggle* toggle) { std::erase(m_toggles, toggle); }

void SuperToggleGroup::NotifyToggleOn(SuperToggle* toggle, bool sendCallback) {
    if (!toggle || std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end())
        throw Base::ArgumentException(Base::Format("Toggle {0} is not part of ToggleGroup {1}",
                                                   toggle ? toggle->name() : std::string("null"), name()));
    // A copy: switching one off may change the membership.
    const std::vector<SuperToggle*> toggles = m_toggles;
    for (SuperToggle* other : toggles)
        if (other != toggle) other->Set(false, sendCallback);
}

bool SuperToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const SuperToggle* t) { return t->IsOn(); });
}

void SuperToggleGroup::EnsureValidState() {
    if (AllowSwitchOff || AnyTogglesOn() || m_toggles.empty()) return;
    SuperToggle* first = m_toggles.front();
    first->SetIsOn(true);
    // SetIsOn reaches the group only from an active toggle that has it as m_group, so the others
    // are switched off here as well; those already off return at once from Set.
    NotifyToggleOn(first, true);
}

void SuperToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Restored even when a listener throws.
    struct Restore {
        bool& setting;
        bool old;
        ~Restore() { setting = old; }
    } restore{AllowSwitchOff, AllowSwitchOff};
    // Without this the last toggle still on would turn itself back on in Set.
    AllowSwitchOff = true;
    const std::vector<SuperToggle*> toggles = m_toggles;
    for (SuperToggle* toggle : toggles) toggle->Set(false, sendCallback);
}

}  // namespace Corvane::UI
