#pragma once
// Follows the application's focus, tells subscribers about every change and
// pauses play when focus is lost during gameplay (or on any change while the
// unpause countdown shows). The menus ignore input while it reports no focus.
#include <memory>

#include "base/Event.h"
#include "core/BaseSingleton.h"
#include "engine/runtime/Component.h"
#include "shell/startup/Services.h"

namespace Vitrel::Input {

class AppFocusListener : public Engine::Cloneable<AppFocusListener, Corvane::Core::SceneSingleton<AppFocusListener>> {
public:
    // Raised with the new focus state on every focus report.
    Base::Event<bool> OnFocusEvent;
    // Set by the intro cinematic while it plays; nothing reads it.
    bool ForceTimescalePauseOnLoseFocus = false;

    // Stores the run's services; until then the focus rule never pauses.
    // Held weakly: the services end after the run, not with this scene.
    void Initialise(const std::shared_ptr<Services>& services) { m_services = services; }

    bool HasFocus() const { return m_hasFocus; }

    // The focus handler: the application's focus changes arrive here, and the
    // platform layer calls it with false when its own overlay shows.
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::weak_ptr<Services> m_services;
    bool m_hasFocus = true;
};

}  // namespace Vitrel::Input
