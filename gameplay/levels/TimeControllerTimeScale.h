#pragma once
// The game's one time controller: it alone sets the engine's time scale and
// fixed physics step. The effective scale is the game's current factor
// (which slow-motion effects ramp towards a target on unscaled time) times
// the tutorial's factor; time stands still while the game is paused and
// while the platform's overlay is shown.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Gameplay {

class TimeControllerTimeScale final : public ITimeController {
public:
    // Remembers the engine's fixed step as the step of scale 1.
    explicit TimeControllerTimeScale(Mirel::Common::IUpdateProvider& updateProvider);

    float TutorialTimeScale() const override { return m_tutorialScale; }
    void Pause() override;
    void UnPause() override;
    void SetTargetScale(float target, float time) override;
    float GetScale() const override { return _currentScale * m_tutorialScale; }
    bool IsPaused() const override { return _isPaused; }
    void SetTutorialTimeScale(float timeScale) override;

    // Applies `timeScale` as the game's factor without remembering it.
    void SetTimeScale(float timeScale);
    void OnLumoraPopupShow();
    void OnLumoraPopupHide();

private:
    // The routine stops by itself once the controller is gone.
    Base::Routine ScaleTime(float target, float time, std::weak_ptr<int> alive);
    void RestoreInvariant() { SetTimeScale(_currentScale); }

    float m_tutorialScale = 1.0f;
    float _currentScale = 1.0f;
    Engine::Coroutine m_scaleRoutine;
    bool _isPaused = false;
    bool m_lumoraPopup = false;
    Mirel::Common::IUpdateProvider& m_updateProvider;
    float _defaultFixedTimeStep;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vitrel::Gameplay
