#pragma once
// The play HUD's lives as a ball count on a touch button. The button turns
// Disabled when no life is left or the boss has died; with no player ball
// in play the button plays its call-to-launch clip.
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class MeshTextLabel;
}  // namespace Engine

namespace Vitrel::Gameplay {
class BallsController;
class GameEntity;
class LivesController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDButtonVisuals;

class HUDBallsUI final : public Engine::Cloneable<HUDBallsUI, AHUDElement> {
public:
    void UpdateLivesCount(int lives);
    void UpdateAnimation();
    void OnLevelCreated();

    static void RegisterContentType();

    Engine::Ref<HUDButtonVisuals> m_buttonVisuals;
    Engine::Ref<Engine::MeshTextLabel> m_ballCountText;
    Engine::Ref<Engine::Animation> m_animation;
    std::string m_idleAnim = "BallsIdle";
    std::string m_CTAAnim = "BallsCTA";

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void OnLevelObjectivePreDestroyed();
    void OnBallSpawned(const std::shared_ptr<Gameplay::GameEntity>&) { UpdateAnimation(); }
    void OnBallDestroyed(const std::shared_ptr<Gameplay::GameEntity>&, bool) { UpdateAnimation(); }
    void ReleaseBalls();

    Gameplay::LivesController* m_livesController = nullptr;
    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    Gameplay::BallsController* m_ballsController = nullptr;
    bool m_bossIsDead = false;
};

}  // namespace Vitrel::UI
