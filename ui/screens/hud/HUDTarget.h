#pragma once
// The world-space HUD's target panel: the rival to beat, by score in most
// modes and by time in the boss rush, with the rival's name.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "ui/screens/hud/HUDPlayerName.h"
#include "ui/screens/hud/HUDTargetSubPanel.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class TargetController;
}

namespace Vitrel::UI {

class HUDTarget final : public Engine::Cloneable<HUDTarget>, public IHUDSlidable {
public:
    void Init(Gameplay::TargetController* targetController, Gameplay::GameMode mode);
    HUDPlayerName* PlayerName() const { return m_playerName.get(); }

    int AnimSlideLayer() const override { return 1; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<HUDTargetScore> m_hudTargetScore;
    Engine::Ref<HUDTargetTime> m_hudTargetTime;
    Engine::Ref<HUDPlayerName> m_playerName;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;
};

}  // namespace Vitrel::UI
