/*
 * Turns the spinner with an endless tween whose handle the caller keeps and later passes to Stop.
 */
#include "ui/menus/leaderboards/LoadingSpinner.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::UI::LoadingSpinner {

std::shared_ptr<Engine::Tween> Start(Engine::Transform& spinner, float secondsPerTurn) {
    spinner.SetLocalRotation(Engine::Quaternion::identity());
    // The setter captures a Ref instead of the reference, so a step that runs after the transform
    // is gone does nothing.
    Engine::Ref<Engine::Transform> target(&spinner);
    auto tween = Engine::Tweens::To<float>(
        [] { return 0.0f; },
        [target](float degrees) {
            if (Engine::Transform* t = target.get()) t->SetLocalEulerAngles({0, 0, degrees});
        },
        -360.0f, secondsPerTurn);
    tween->SetEase(Engine::Ease::Linear)
        ->SetLoops(-1, Engine::LoopType::Restart)
        ->SetIgnoreTimeScale(true)
        ->SetTarget(spinner.gameObject());
    return tween;
}

// Empties the caller's own handle, so a second call does nothing.
void Stop(std::shared_ptr<Engine::Tween>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

}  // namespace Vitrel::UI::LoadingSpinner
