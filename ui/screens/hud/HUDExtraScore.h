#pragma once
// The world-space HUD's combo score: shown while a combo runs, popping on
// each addition; when the combo ends it slides off and its counter goes
// 0.3 s later, unless a new combo comes first.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class IScoreController;
}

namespace Vitrel::UI {

class HUDExtraScore final : public Engine::Cloneable<HUDExtraScore>, public IHUDSlidable {
public:
    static constexpr float kHideDelay = 0.3f;  // game seconds after the slide-off starts

    void Init(Gameplay::IScoreController* scoreController);
    void Activate(bool on);
    void OnComboScoreAdded(int playerIndex, int64_t score);
    void OnComboEnded(int playerIndex);
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 1; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_extraScoreCounter;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    Engine::Coroutine m_hideRoutine;
    Gameplay::IScoreController* m_scoreController = nullptr;
};

}  // namespace Vitrel::UI
