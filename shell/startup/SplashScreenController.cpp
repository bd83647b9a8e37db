/*
 * Joins two things that can end in either order: the splash cards and the start-up. Showing the
 * START_UP_CARD card creates the Reloader; OnCompleted and OnReloaderInitDone each set a flag and
 * call TryFinish. Once both are set, it raises Done and asks the shower to hide, and the shower's
 * Hidden event destroys this scene object.
 */
#include "shell/startup/SplashScreenController.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/Reloader.h"
#include "shell/startup/SplashShower.h"

namespace Vitrel {

void SplashScreenController::Awake() {
    m_shown = Base::Delegate<void(std::string)>(this, &SplashScreenController::OnSplashShown);
    m_completed = Base::Action(this, &SplashScreenController::OnCompleted);
    m_hidden = Base::Action(this, &SplashScreenController::OnHidden);
    if (!_splashShower) {
        Engine::Debug::LogError("The splash screen controller has no splash shower: start-up cannot begin");
        return;
    }
    m_shower = Engine::Ref<SplashShower>(_splashShower);
    _splashShower->SplashShown.Add(m_shown);
    _splashShower->Completed.Add(m_completed);
    _splashShower->Hidden.Add(m_hidden);
}

void SplashScreenController::OnDestroy() { Unsubscribe(); }

void SplashScreenController::Unsubscribe() {
    SplashShower* shower = m_shower.get();
    // The reference is empty when Awake found no shower, so OnDestroy then has nothing to remove.
    if (!shower) return;
    shower->SplashShown.Remove(m_shown);
    shower->Completed.Remove(m_completed);
    shower->Hidden.Remove(m_hidden);
}

void SplashScreenController::OnSplashShown(std::string name) {
    if (name != START_UP_CARD) return;
    // Unsubscribing first means a repeat of the card does not call Create again.
    if (SplashShower* shower = m_shower.get()) shower->SplashShown.Remove(m_shown);
    // The start-up may outlive this scene object.
    Engine::Ref<SplashScreenController> self(this);
    Initialize::Reloader::Create([self] {
        if (SplashScreenController* controller = self.get()) controller->OnReloaderInitDone();
    });
}

void SplashScreenController::OnCompleted() {
    _previewShowed = true;
    // Without the maker's card the start-up never begins; say so once.
    if (!Initialize::Reloader::IsExist() && !_initDone && !m_completedWarned) {
        m_completedWarned = true;
        Engine::Debug::LogWarning(std::string("The splash cards ended without \"") + START_UP_CARD +
                                  "\": start-up has not begun");
    }
    TryFinish();
}

void SplashScreenController::OnReloaderInitDone() {
    _initDone = true;
    TryFinish();
}

void SplashScreenController::TryFinish() {
    // If the cards end first, _previewShowed is true and _initDone false, so this returns; the
    // later OnReloaderInitDone sets the second flag and gets through.
    if (!_previewShowed || !_initDone) return;
    Done.Invoke();
    // Done comes first, so its listeners start the first screen before the splash is told to hide.
    // The shower is looked up only now, as a listener may have destroyed it.
    if (SplashShower* shower = m_shower.get()) shower->Hide();
}

void SplashScreenController::OnHidden() { Engine::Object::Destroy(gameObject()); }

}  // namespace Vitrel
