#pragma once
// The full-screen dimmer behind pause and popups: the object it sits on.
// Hidden from the moment it wakes; the pause and dimmer actions show it.
#include "core/BaseSingleton.h"

namespace Vitrel::UI {

class GlobalDarkenator final : public Engine::Cloneable<GlobalDarkenator, Corvane::Core::SceneSingleton<GlobalDarkenator>> {
public:
    void Awake() override;
    void Show(bool show);

    static void RegisterContentType();
};

}  // namespace Vitrel::UI
