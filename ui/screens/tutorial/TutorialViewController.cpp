/*
 * Keeps a single tutorial overlay registered and hides its guides when it wakes. Awake and
 * OnDestroy make the same check against the singleton, so a second copy neither registers itself
 * nor takes away the first one's registration.
 */
#include "ui/screens/tutorial/TutorialViewController.h"

#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/TutorialArrowController.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"

namespace Corvane::Tutorial {

void TutorialViewController::Awake() {
    if (Exists() && Instance() != this) {
        // A reloaded scene's copy: the kept overlay stays.
        Engine::Object::Destroy(gameObject());
        return;
    }
    Core::Singleton<TutorialViewController>::Awake();
    // HideAll is virtual, so a subclass's own views are hidden here too.
    HideAll();
}

void TutorialViewController::OnDestroy() {
    if (Exists() && Instance() != this) return;  // a duplicate leaving
    Core::Singleton<TutorialViewController>::OnDestroy();
}

void TutorialViewController::HideAll() {
    if (m_darkenator) m_darkenator->Hide();
    if (m_arrows) m_arrows->Hide();
}

void TutorialViewController::RegisterContentType() {
    Engine::ContentType<TutorialViewController>("Corvane.Tutorial.TutorialViewController")
        .Field("m_darkenator", &TutorialViewController::m_darkenator)
        .Field("m_arrows", &TutorialViewController::m_arrows);
}

}  // namespace Corvane::Tutorial
