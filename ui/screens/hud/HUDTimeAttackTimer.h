#pragma once
// The world-space HUD's time-attack countdown: the level's time condition
// in minutes, seconds and milliseconds, set every frame. Worlds of other
// modes hide it.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class LevelEndConditionTime;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDTimeAttackTimer final : public Engine::Cloneable<HUDTimeAttackTimer>, public IHUDSlidable {
public:
    void Init(Gameplay::WorldProgressController* progressController);
    void Update() override;
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 0; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_counter;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnLevelCreated();

    Gameplay::WorldProgressController* m_progressController = nullptr;
    std::weak_ptr<Gameplay::LevelEndConditionTime> m_levelEndConditionTime;  // the level owns it
};

}  // namespace Vitrel::UI
