#pragma once
// The world-space HUD's reserve lives on a digit counter. The icon shows
// its "Zero" state when no life is left and at most one ball is in play,
// "Idle" otherwise; an extra-life power-up plays "Extra". Bonus worlds
// show no lives.
#include <climits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class BallsController;
class GameEntity;
class LivesController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDLives final : public Engine::Cloneable<HUDLives>, public IHUDSlidable {
public:
    // Balls on the field when no level's balls are known: never "Zero".
    static constexpr int kUnknownBalls = INT_MAX;

    void Init(Gameplay::LivesController* livesController, Gameplay::WorldProgressController* progressController,
              Gameplay::GameMode gameMode);
    void SetValue(int value, int ballsOnField);
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 1; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_livesCounter;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnLevelCreated();
    void OnLevelEnded();
    void OnBallDestroyed(const std::shared_ptr<Gameplay::GameEntity>& ball, bool inGame);
    void OnLivesChanged(int lives);
    void OnPowerupPicked();
    int SpawnedBalls() const;
    int CurrentLives() const;

    Gameplay::LivesController* m_livesController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
    Gameplay::BallsController* m_ballsController = nullptr;
    bool m_inited = false;
};

}  // namespace Vitrel::UI
