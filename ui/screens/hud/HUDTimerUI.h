#pragma once
// The play HUD's clock: the time left of a time-attack level, pulsing in
// its last ten seconds, or the total time of a boss-rush run (the recorded
// level times plus the running level). Shown only in Game input mode.
#include <cstdint>
#include <memory>

#include "engine/runtime/Ref.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class GameObject;
class MeshTextLabel;
}  // namespace Engine

namespace Vitrel {
class IInputManager;
}

namespace Vitrel::Gameplay {
class GameStatistics;
class IScoreController;
class LevelEndConditionTime;
class StatTimer;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDTimerUI final : public Engine::Cloneable<HUDTimerUI, AHUDElement> {
public:
    static constexpr int kSpacing = 30;
    // Remaining milliseconds from which the pulse plays.
    static constexpr int64_t kPulseFromMs = 10000;

    // Seconds to whole milliseconds, truncated.
    static int64_t TimeToLong_MinSecMilsec(float seconds) { return static_cast<int64_t>(seconds * 1000.0f); }

    // The boss-rush total last shown, in milliseconds.
    int64_t Time() const { return m_time; }

    void OnLevelCreated();
    void Update() override;

    static void RegisterContentType();

    Engine::Ref<Engine::MeshTextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_darkenator;
    Engine::Ref<Engine::Animation> m_animation;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void Show(bool shown);
    int64_t BossRushTotal() const;

    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    Gameplay::IScoreController* m_scoreController = nullptr;
    IInputManager* m_inputManager = nullptr;
    std::shared_ptr<Gameplay::GameStatistics> m_gameStats;
    // Shared: the level that owns it may go before the next level is built.
    std::shared_ptr<Gameplay::LevelEndConditionTime> m_levelEndConditionTime;
    Gameplay::StatTimer* m_stateTimer = nullptr;
    int64_t m_time = 0;
};

}  // namespace Vitrel::UI
