#pragma once
// The world-space HUD's endless power-up indicator: on endless levels the
// object of the running power-up kind shows with its looping animation;
// the extra-ball and power kinds, and none, show nothing.
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Gameplay {
class WorldProgressController;
namespace Levels {
class EndlessLevelController;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDPowerupTimer final : public Engine::Cloneable<HUDPowerupTimer> {
public:
    static constexpr const char* kLoopState = "Node_PowerUpTimer_001_Animation_Loop";

    void Init(Gameplay::WorldProgressController* progressController);
    void OnCurrentPowerupChanged(std::optional<Gameplay::PowerupType> kind);
    void Unbind();
    void OnDestroy() override { Unbind(); }

    // Authored.
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::GameObject> m_modifierUnstopaball;
    Engine::Ref<Engine::GameObject> m_modifierManuveraball;
    Engine::Ref<Engine::GameObject> m_modifierS;
    Engine::Ref<Engine::GameObject> m_modifier2x;

private:
    void OnLevelCreated();
    void OnLevelEnded();

    Gameplay::WorldProgressController* m_progressController = nullptr;
    Gameplay::Levels::EndlessLevelController* m_endlessLevelController = nullptr;
};

}  // namespace Vitrel::UI
