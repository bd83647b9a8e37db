/*
 * Keeps its scene object switched off until Show switches it on, and registers the component type
 * once.
 */
#include "ui/screens/framework/GlobalDarkenator.h"

#include <mutex>

#include "engine/content/ContentType.h"

namespace Vitrel::UI {

void GlobalDarkenator::Awake() {
    Corvane::Core::SceneSingleton<GlobalDarkenator>::Awake();
    // Comes after the base Awake, so the singleton's own waking runs first.
    gameObject()->SetActive(false);
}

void GlobalDarkenator::Show(bool show) { gameObject()->SetActive(show); }

void GlobalDarkenator::RegisterContentType() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { Engine::ContentType<GlobalDarkenator>("Vitrel.UI.GlobalDarkenator"); });
}

}  // namespace Vitrel::UI
