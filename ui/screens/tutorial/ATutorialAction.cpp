/*
 * Brings both kinds of step to the same end, Finished: an instant step calls it directly, a
 * routine step from a wrapper coroutine.
 */
#include "ui/screens/tutorial/ATutorialAction.h"

#include "core/Log.h"
#include "ui/screens/tutorial/LogID.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Corvane::Tutorial {

void ATutorialAction::Finished() {
    // Tidied first, so that a handler that performs this shared asset again does not have its new
    // run tidied away.
    TidyUp();
    OnComplete.Invoke();
}

void AInstantAction::Perform() {
    PerformInstant();
    Finished();
}

void ACoroutineAction::Perform() {
    TutorialManager* runner = TutorialManager::Instance();
    if (!runner) {
        Core::Log::Error(LogID::Utils(), "No tutorial runner to run the step {0}", name());
        return;
    }
    runner->StartCoroutine(Run());
}

Base::Routine ACoroutineAction::Run() {
    Base::Routine inner = PerformRoutine();
    co_yield inner;
    Finished();
}

}  // namespace Corvane::Tutorial
