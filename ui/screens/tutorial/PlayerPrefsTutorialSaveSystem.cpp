/*
 * Stores tutorial completion flags in the player prefs; while a bulk save is open flags are only
 * set, and EndBulkSave writes them out together.
 */
#include "ui/screens/tutorial/PlayerPrefsTutorialSaveSystem.h"

#include "engine/storage/PlayerPrefs.h"

namespace Corvane::Tutorial {

void PlayerPrefsTutorialSaveSystem::SaveTutorialState(const std::string& tutorialId, bool isComplete) {
    Engine::PlayerPrefs::SetInt(PREFIX + tutorialId, isComplete ? 1 : 0);
    if (!m_isBulkOperation) Engine::PlayerPrefs::Save();
}

// Bulk saves do not nest: one end closes the bulk however many begins came before.
void PlayerPrefsTutorialSaveSystem::EndBulkSave() {
    m_isBulkOperation = false;
    Engine::PlayerPrefs::Save();
}

bool PlayerPrefsTutorialSaveSystem::IsTutorialCompleted(const std::string& tutorialId) {
    return Engine::PlayerPrefs::GetInt(PREFIX + tutorialId, 0) > 0;
}

}  // namespace Corvane::Tutorial
