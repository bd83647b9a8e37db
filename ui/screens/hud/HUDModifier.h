#pragma once
// The world-space HUD's score multiplier on a digit counter. Each whole-
// number change steps the "Scale" clip back a quarter and flashes; changes
// within one whole number do nothing. Bonus worlds and boss levels show no
// multiplier.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class IScoreController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDModifier final : public Engine::Cloneable<HUDModifier>, public IHUDSlidable {
public:
    static constexpr float kAnimMoveStep = 0.25f;

    void Init(Gameplay::IScoreController* scoreController, Gameplay::WorldProgressController* progressController,
              Gameplay::GameMode gameMode);
    void SetValue(int64_t value);
    void OnModifierChanged(float multiplier) { SetValue(static_cast<int64_t>(multiplier)); }
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 2; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_scoreCounter;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnLevelCreated();

    Gameplay::IScoreController* m_scoreController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
    bool m_inited = false;
};

}  // namespace Vitrel::UI
