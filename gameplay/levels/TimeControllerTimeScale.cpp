#include "gameplay/levels/TimeControllerTimeScale.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

TimeControllerTimeScale::TimeControllerTimeScale(Mirel::Common::IUpdateProvider& updateProvider)
    : m_updateProvider(updateProvider), _defaultFixedTimeStep(Engine::Time::fixedDeltaTime()) {}

void TimeControllerTimeScale::SetTimeScale(float timeScale) {
    Engine::Time::SetTimeScale(m_tutorialScale * timeScale);
    // A zero step would never finish a frame, and the engine refuses it; at
    // scale 0 no fixed step runs anyway, so the last step stays.
    const float step = _defaultFixedTimeStep * timeScale * m_tutorialScale;
    if (step > 0.0f) Engine::Time::SetFixedDeltaTime(step);
}

void TimeControllerTimeScale::Pause() {
    Engine::Time::SetTimeScale(0.0f);
    _isPaused = true;
    Paused.Invoke();
}

void TimeControllerTimeScale::UnPause() {
    Engine::Debug::LogWarning("Unpause");
    if (!m_lumoraPopup) RestoreInvariant();
    _isPaused = false;
    Unpaused.Invoke();
}

void TimeControllerTimeScale::SetTargetScale(float target, float time) {
    m_updateProvider.StopCoroutineObj(m_scaleRoutine);
    m_scaleRoutine = m_updateProvider.StartCoroutine(ScaleTime(target, time, m_alive));
    TargetScaleChanged.Invoke(target, time);
}

void TimeControllerTimeScale::SetTutorialTimeScale(float timeScale) {
    m_tutorialScale = timeScale;
    if (!_isPaused) RestoreInvariant();
}

void TimeControllerTimeScale::OnLumoraPopupShow() {
    m_lumoraPopup = true;
    Engine::Time::SetTimeScale(0.0f);
}

void TimeControllerTimeScale::OnLumoraPopupHide() {
    m_lumoraPopup = false;
    if (!_isPaused) RestoreInvariant();
}

Base::Routine TimeControllerTimeScale::ScaleTime(float target, float time, std::weak_ptr<int> alive) {
    if (std::fabs(time) >= Engine::Mathf::Epsilon) {
        // The ramp starts from what the engine runs at, the tutorial factor
        // included, and counts real time so slow motion does not stretch it.
        const float start = Engine::Time::timeScale();
        float elapsed = 0.0f;
        while (elapsed < time) {
            if (_isPaused || m_lumoraPopup) {
                co_yield Base::NextFrame{};
                if (alive.expired()) co_return;
                continue;
            }
            _currentScale = start + std::clamp(elapsed / time, 0.0f, 1.0f) * (target - start);
            SetTimeScale(_currentScale);
            elapsed += Engine::Time::unscaledDeltaTime();
            co_yield Base::NextFrame{};
            if (alive.expired()) co_return;
        }
    }
    // A ramp that ends, or a target set at once, during a pause or under the
    // overlay waits for the unpause or the hide to take effect.
    _currentScale = target;
    if (!_isPaused && !m_lumoraPopup) RestoreInvariant();
}

}  // namespace Vitrel::Gameplay
