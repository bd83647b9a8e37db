/*
 * Reaches the per-profile objects from outside the start-up, either to refresh them in place or to
 * destroy them. The reload runs in a fixed order: the progression and the tutorial documents load
 * first, and the tutorial manager loads last, once the documents are fresh. Each step stands
 * alone, so an absent object is skipped.
 */
#include "platform/profiles/ProfileDocuments.h"

#include "engine/runtime/GameObject.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/screens/tutorial/TutorialManager.h"
#include "ui/screens/tutorial/TutorialViewController.h"
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"

namespace Vitrel {

void ReloadProfileDocuments(Services& services) {
    // The cast gives null both for an empty service and for another implementation, and either way
    // the reload is skipped.
    if (auto* progression = dynamic_cast<Gameplay::GameplayProgression*>(services.GameplayProgression.get()))
        progression->Load();
    if (auto* tutorialSave = dynamic_cast<Tutorial::VitrelTutorialSaveSystem*>(services.TutorialSaveSystem.get()))
        tutorialSave->Load();
    // Exists never makes a runner: there is nothing to bring into line without one.
    if (Corvane::Tutorial::TutorialManager::Exists()) Corvane::Tutorial::TutorialManager::Instance()->Load();
}

void DestroyTutorialObjects() {
    if (Corvane::Tutorial::TutorialManager::Exists())
        Engine::Object::Destroy(Corvane::Tutorial::TutorialManager::Instance()->gameObject());
    if (Corvane::Tutorial::TutorialViewController::Exists())
        Engine::Object::Destroy(Corvane::Tutorial::TutorialViewController::Instance()->gameObject());
}

}  // namespace Vitrel
