/*
 * Owns the save and lends it to the runner: Awake hands it over, and OnDestroy withdraws it before
 * the object goes.
 */
#include "ui/screens/tutorial/PlayerPrefsTutorialInitialiser.h"

#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/PlayerPrefsTutorialSaveSystem.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Corvane::Tutorial {

void PlayerPrefsTutorialInitialiser::Awake() {
    TutorialManager* runner = TutorialManager::Instance();
    if (!runner) return;
    m_saveSystem = std::make_shared<PlayerPrefsTutorialSaveSystem>();
    // Initialise precedes Activate, so that the runner has its data and save before it is
    // activated.
    runner->Initialise(m_tutorialData, m_saveSystem.get());
    runner->Activate();
}

// Comparing the saves leaves the runner alone if another save has been installed since, and Exists
// is asked before Instance is used.
void PlayerPrefsTutorialInitialiser::OnDestroy() {
    // The runner outlives this scene's object: it must not keep a save
    // that goes with it.
    if (TutorialManager::Exists() && TutorialManager::Instance()->SaveSystem() == m_saveSystem.get())
        TutorialManager::Instance()->Initialise(m_tutorialData, nullptr);
}

void PlayerPrefsTutorialInitialiser::RegisterContentType() {
    Engine::ContentType<PlayerPrefsTutorialInitialiser>("Corvane.Tutorial.PlayerPrefsTutorialInitialiser")
        .Field("m_tutorialData", &PlayerPrefsTutorialInitialiser::m_tutorialData);
}

}  // namespace Corvane::Tutorial
