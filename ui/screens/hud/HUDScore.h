#pragma once
// The world-space HUD's score: the total (or this world's score, by the
// score view) on a rolling digit counter, with a background that widens
// with the number of digits. The boss rush shows no score.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class IScoreController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDScore final : public Engine::Cloneable<HUDScore>, public IHUDSlidable {
public:
    void Init(Gameplay::IScoreController* scoreController, Gameplay::WorldProgressController* progressController);
    void SetValue(int64_t value, bool force);
    // Where the background's "BgScale" stands for a number of shown digits:
    // one digit at the start of the clip, sixteen at its end.
    static float BackgroundTime(int activeDigits) { return static_cast<float>(activeDigits - 1) / 15.0f; }
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 1; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_scoreCounter;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnTotalScoreChanged(int64_t total) { SetValue(total, false); }
    void OnScoreViewTypeChanged();
    void OnLevelCreated();
    int64_t Current() const;

    Gameplay::IScoreController* m_scoreController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
};

}  // namespace Vitrel::UI
