/*
 * Records which tutorials are done and writes the whole document back after a change. Between
 * BeginBulkSave and EndBulkSave, changes stay in memory only.
 */
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"

#include "platform/saving/DataSaver.h"

namespace Vitrel::Tutorial {

VitrelTutorialSaveSystem::VitrelTutorialSaveSystem(IDataKeeper& dataKeeper, ISerializer& serializer)
    : m_dataKeeper(dataKeeper), m_serializer(serializer) {
    Load();
}

void VitrelTutorialSaveSystem::Load() {
    Saving::DataSaver::LoadGeneric(m_tutorialStates, Saving::DataType::Tutorial, m_dataKeeper, m_serializer);
}

void VitrelTutorialSaveSystem::SaveTutorialState(const std::string& tutorialId, bool isComplete) {
    m_tutorialStates.Set(tutorialId, isComplete);
    if (!m_isBulkOperation) Save();
}

void VitrelTutorialSaveSystem::EndBulkSave() {
    // The flag is not a count: the first EndBulkSave ends the bulk, however often it was begun.
    m_isBulkOperation = false;
    Save();
}

bool VitrelTutorialSaveSystem::IsTutorialCompleted(const std::string& tutorialId) {
    const bool* completed = m_tutorialStates.Find(tutorialId);
    // An unknown id gives a null pointer, an unfinished one a pointer to false; both answer false.
    return completed && *completed;
}

void VitrelTutorialSaveSystem::Save() {
    Saving::DataSaver::Save(m_tutorialStates, Saving::DataType::Tutorial, m_dataKeeper, m_serializer);
}

}  // namespace Vitrel::Tutorial
