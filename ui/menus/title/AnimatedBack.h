#pragma once
// The persistent animated background of the menus. It carries the logo,
// starts the logo's entrance each time the title animation starts, and is
// shown, hidden and ended by the UI actions through IAnimatedBack.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/title/VitrelLogo.h"
#include "ui/screens/framework/IAnimatedBack.h"

namespace Vitrel::UI {

class AnimatedBack final : public Engine::Cloneable<AnimatedBack, Engine::Behaviour>, public IAnimatedBack {
public:
    void Awake() override;
    void OnDestroy() override;

    void TryPlayStart();
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void PlayAway(std::function<void()> callback);

    // Authored.
    Engine::Ref<VitrelLogo> _vitrelLogo;

private:
    bool m_listening = false;
};

}  // namespace Vitrel::UI
