/*
 * Runs the cover as coroutines around one scene: Show loads the scene and fades its instance to 1,
 * Hide fades it to 0 and then requests the unload. Both reach the instance through Cover, which
 * throws when there is none.
 */
#include "ui/menus/widgets/RestartLoadingScreen.h"

#include "base/Exceptions.h"
#include "engine/runtime/OperationTask.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::UI {

namespace {

RestartLoadingScreen& Cover() {
    if (!RestartLoadingScreen::Exists())
        throw Base::InvalidOperationException("RestartLoadingScreen: no cover is loaded");
    return *RestartLoadingScreen::Instance();
}

}  // namespace

Base::Task<void> RestartLoadingScreen::Show() {
    // The load is awaited first, since Cover can find the instance only once the scene's objects
    // exist.
    co_await Engine::ToTask(Engine::SceneManager::Current().LoadSceneAdditive(SceneName));
    co_await Cover().Fade(1.0f);
}

Base::Task<void> RestartLoadingScreen::Hide() {
    co_await Cover().Fade(0.0f);
    // The unload comes after the awaited fade, or the cover would vanish before it had faded; the
    // unload itself is not awaited.
    Engine::SceneManager::Current().UnloadSceneAsync(SceneName);
}

Base::Task<void> RestartLoadingScreen::Fade(float alpha) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    // Without a canvas group the fade ends at once, so Show and Hide still run to their end.
    if (!group) co_return;
    std::shared_ptr<Engine::Tween> tween = Engine::Tweens::To<float>(
        [group] { return group->alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha, FadeSeconds);
    tween->SetTarget(group);
    while (tween->IsPlaying()) co_await Base::Yield{};
}

}  // namespace Vitrel::UI
