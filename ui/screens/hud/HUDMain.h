#pragma once
// The world-space HUD: panels drawn by a HUD camera of their own. It binds
// each panel to the world's controllers, places the panels by the screen's
// shape, slides them on at level start and off at level end, and hides the
// hidable layers while the game is paused by narrowing the camera's
// culling mask. A world template names it in place of the canvas HUD.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/levels/AHUDMain.h"
#include "shell/visuals/ScreenRatio.h"
#include "ui/screens/hud/HUDBossBar.h"
#include "ui/screens/hud/HUDBossRushTimer.h"
#include "ui/screens/hud/HUDExtraScore.h"
#include "ui/screens/hud/HUDLives.h"
#include "ui/screens/hud/HUDModifier.h"
#include "ui/screens/hud/HUDPowerBar.h"
#include "ui/screens/hud/HUDPowerupTimer.h"
#include "ui/screens/hud/HUDScore.h"
#include "ui/screens/hud/HUDTarget.h"
#include "ui/screens/hud/HUDTimeAttackTimer.h"

namespace Vitrel::Resources {
class LevelLabel;
}

namespace Vitrel::UI {

namespace Data {
class UIData;
}
class PowerUpPopup;

class HUDMain final : public Engine::Cloneable<HUDMain, AHUDMain> {
public:
    // Which row of the layout table places a panel.
    enum class Placement { PowerAndLives, Target, Score, MultiplierAndBoss, PowerupTimer, TimeAttackTimer };
    // A panel's local position in the HUD camera's units for a screen shape.
    static Engine::Vector2 ScalePosition(Placement placement, ScreenRatio::Type ratio);

    Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override;
    Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override;
    void Init(Gameplay::WorldController* worldController, Gameplay::WorldProgressController* worldProgressController,
              IInputManager* inputManager, Gameplay::IScoreController* scoreController,
              Gameplay::LivesController* livesController, Gameplay::PowerController* powerController,
              ITimeController* timeController, Gameplay::TargetController* targetController, int credits) override;
    // Lets go of the world: the panels stop listening to its controllers,
    // which go with it.
    void Deinit() override;
    void LevelStart(Gameplay::FragmentsController* fragmentsController) override;
    void LevelEnd() override;
    void OnDestroy() override;

    // Places the panels for the current screen (or a given shape).
    void HUDScale();
    void HUDScale(ScreenRatio::Type ratio);
    void SetSlidablesActive(bool active);
    bool IsBossLevel() const;
    bool IsInited() const { return m_isInited; }
    // The live panels that slide, in the order they were added.
    std::vector<IHUDSlidable*> Slidables() const;

    // Authored.
    std::shared_ptr<Data::UIData> m_uIData;
    Engine::Ref<HUDModifier> m_hudModifier;
    Engine::Ref<HUDTarget> m_hudTarget;
    Engine::Ref<HUDScore> m_hudScore;
    Engine::Ref<HUDExtraScore> m_hudExtraScore;
    Engine::Ref<HUDPowerBar> m_hudPowerBar;   // one player
    Engine::Ref<HUDPowerBar> m_hudPowerBar2;  // two players
    Engine::Ref<HUDLives> m_hudLives;
    Engine::Ref<HUDBossBar> m_hudBossBar;
    Engine::Ref<HUDPowerupTimer> m_hudPowerupTimer;
    Engine::Ref<HUDTimeAttackTimer> m_hudTimeAttackTimer;
    Engine::Ref<HUDBossRushTimer> m_hudBossRushTimer;  // keeps its authored place
    Engine::Ref<Resources::LevelLabel> m_levelLabel;
    Engine::Ref<PowerUpPopup> m_powerUpPopup;
    Engine::Ref<Engine::Camera> m_camera;
    int m_hidableElementsLayers = 0;
    int m_unhidableElementsLayers = 0;

private:
    Data::UIData* UIData() const;
    void ChoosePowerBar(Gameplay::GameMode mode);
    void PlaySlide(int stateHash, float normalizedTime);
    void OnPaused() { SetSlidablesActive(false); }
    void OnUnpaused() { SetSlidablesActive(true); }
    void UnsubscribePause();

    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
    Gameplay::FragmentsController* m_fragmentsController = nullptr;
    ITimeController* m_timeController = nullptr;
    Data::UIData* m_worldUIData = nullptr;
    std::vector<Engine::Ref<Engine::Component>> m_slidables;
    template <typename Panel>
    void AddSlidable(const Engine::Ref<Panel>& panel);
    bool m_isInited = false;
};

}  // namespace Vitrel::UI
