#pragma once
// The world-space HUD's boss-rush clock: the first player's total played
// time, set every frame. Worlds of other modes hide it.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class IScoreController;
class StatTimer;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDBossRushTimer final : public Engine::Cloneable<HUDBossRushTimer>, public IHUDSlidable {
public:
    void Init(Gameplay::IScoreController* scoreController, Gameplay::WorldProgressController* progressController);
    void Update() override;
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 0; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_counter;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnLevelCreated();
    int64_t PlayedMilliseconds() const;

    Gameplay::StatTimer* m_timer = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
};

}  // namespace Vitrel::UI
