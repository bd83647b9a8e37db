#pragma once
// The full-screen cover of a profile restart. It lives in a scene of its
// own, "RestartLoadingScreen", loaded on top of the running scenes only
// while the game rebuilds itself, so the player never sees the empty scene
// in between. Its canvas group fades the cover on scaled time.
#include "base/Task.h"
#include "core/BaseSingleton.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Vitrel::UI {

class RestartLoadingScreen final
    : public Engine::Cloneable<RestartLoadingScreen, Corvane::Core::SceneSingleton<RestartLoadingScreen>> {
public:
    static constexpr const char* SceneName = "RestartLoadingScreen";
    static constexpr float FadeSeconds = 0.25f;

    // Loads the cover's scene and fades it in; completes fully shown.
    static Base::Task<void> Show();
    // Fades the cover out, then starts unloading its scene. Fails when no
    // cover is shown.
    static Base::Task<void> Hide();

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

private:
    Base::Task<void> Fade(float alpha);
};

}  // namespace Vitrel::UI
