#pragma once
// The game's tutorial runner, placed in the first scene so the runner
// singleton is this class. On top of the library's runner it keeps the
// switches through which the first-play tutorial restricts and bends play
// (read by gameplay and input whenever they act), applies the first undone
// tutorial's switches when a world's HUD starts, cancels a running tutorial
// when the HUD goes (skipping the whole tutorial on the sixth level), and
// drives the tutorial time scale. It is the start-up sequence's tutorial
// service.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "input/TouchInputLayout.h"
#include "shell/startup/ServiceContracts.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Engine {
class Tween;
}

namespace Vitrel::Tutorial {

class VitrelTutorialManager : public Engine::Cloneable<VitrelTutorialManager, Corvane::Tutorial::TutorialManager>,
                              public VitrelTutorialSwitches,
                              public Vitrel::ITutorialManager {
public:
    // The switches one tutorial starts a world with.
    struct InterventionInputInitState {
        std::string TutorialID;
        float ClampPowerValueRatio = 0.0f;
        GamePlayInterventionFlags Interventions = static_cast<GamePlayInterventionFlags>(0);
        InputLockFlags UnlockedInputs = static_cast<InputLockFlags>(0);
        Input::InputControls VisibleControls = static_cast<Input::InputControls>(0);
    };

    using TutorialManager::Initialise;
    using TutorialManager::IsInTutorial;

    // The runner singleton seen as this class; null without one, or when
    // the runner is the library's own.
    static VitrelTutorialManager* VitrelInstance();

    // Start-up: the tutorials of the configuration registry's data file over
    // `saveSystem`.
    void Initialise(Vitrel::ITutorialSaveSystem& saveSystem) override;
    void Load() override { TutorialManager::Load(); }
    void Activate() override { TutorialManager::Activate(); }
    void SetServices(std::shared_ptr<Services> services) override { m_services = std::move(services); }
    const std::shared_ptr<Services>& GetServices() const { return m_services; }

    // The first entry whose tutorial is not done sets the switches and the
    // touch layout's tutorial controls; with all done nothing changes.
    void InitInterventionStates();
    // With a tutorial running: back to the saved states, views hidden,
    // tutorial time scale 1; on level index 5 every tutorial is skipped and
    // the switches opened.
    void CancelActiveTutorial(int levelIndex);
    // The tutorial time scale to `timeScale`, at once for a duration of 0 or
    // less (answering null), else over `duration` seconds of real time:
    // the answer is the tween, whose WaitForCompletion waits for it.
    std::shared_ptr<Engine::Tween> SetGameTimeScale(float timeScale, float duration);

    void OnDestroy() override;

    static void RegisterContentType();

    std::vector<InterventionInputInitState> m_interventionInputInitStates;

protected:
    void ActiveTutorialChanged() override;

private:
    std::shared_ptr<Services> m_services;
    std::shared_ptr<Engine::Tween> m_timeScaleTween;
};

}  // namespace Vitrel::Tutorial
